#include "app/grade_app.h"

#include <memory>

#include "app/command_enabling.h"
#include "app/grade_palettes.h"
#include "app/hint_status_line.h"
#include "app/menus.h"
#include "app/show_help.h"
#include "app/sign_on.h"
#include "commands/gradebook_commands.h"
#include "data/class_file.h"
#include "data/roster.h"
#include "dialogs/assignment_dialogs.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/cutoffs_dialog.h"
#include "dialogs/error_box.h"
#include "dialogs/student_dialogs.h"
#include "grid/class_grid_view.h"
#include "grid/class_grid_window.h"
#include "platform/io_error_text.h"
#include "reports/missing_work.h"
#include "reports/progress_report.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "sheet/grade_sheet.h"
#include "sheet/message_line.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "stats/statistics_window.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "ui/desktop.h"
#include "ui/keys.h"
#include "ui/palette.h"
#include "workflow/file_name_dialog.h"
#include "workflow/keep_changes.h"
#include "workflow/new_class.h"
#include "workflow/open_class_dialog.h"
#include "workflow/open_class_file.h"
#include "workflow/progress_report_dialog.h"
#include "workflow/replace_confirm.h"
#include "workflow/save_warning.h"

uint16_t PaletteForWord(std::string_view word, uint16_t videoPalette) {
  const std::string upper = UpperAscii(word);
  if (upper == "COLOR") return apColor;
  if (upper == "BW") return apBlackWhite;
  if (upper == "MONO") return apMonochrome;
  return videoPalette;
}

TGradeApp::TGradeApp(TTerminal& terminal, std::string_view word) : TApplication(terminal) {
  openClass_.Recorder = &history_;
  SetStatusLine(InitStatusLine(&history_));
  SetMenuBar(InitMenuBar());
  // F1 with no window open, as on the sign-on box, shows how to begin.
  DeskTop()->HelpCtx = hcGettingStarted;
  // Only the colours change: shadows and list markers stay as the real video mode set them.
  AppPalette = PaletteForWord(word, AppPalette);
}

void TGradeApp::StartUp(const std::string& classFile) {
  DrawView();
  DisableClassCommands();
  ShowSignOn();
  // As an editor opens the file it is given; one that cannot be opened has said why in its box.
  if (!classFile.empty() && OpenClassFile(*this, openClass_, classFile).Done()) return;
  OpenClassDialog(*this, openClass_);
}

void TGradeApp::GetEvent(TEvent& event) {
  // Every loop fetches here, a drag's too, during which the grid may enter a typed score: so
  // the commands and the message line have followed each change before anything is shown.
  FollowHistory();
  TApplication::GetEvent(event);
  if (event.What == evCommand && event.Message.Command == cmHelp) {
    ShowHelp(HelpFilePlaces());
    ClearEvent(event);
  }
}

void TGradeApp::ShowHelp(const std::vector<std::string>& places) {
  if (helpShown_) return;
  helpShown_ = true;
  ShowHelpWindow(places);
  helpShown_ = false;
}

void TGradeApp::HandleEvent(TEvent& event) {
  // Esc takes the statistics away, back to the view they were shown over.
  if (stats_ != nullptr && event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
    EscTaken();
    CloseStatistics();
    ClearEvent(event);
    return;
  }
  // F4 brought the grid and takes it away again.
  if (grid_ != nullptr && event.What == evKeyDown && event.KeyDown.KeyCode == kbF4) {
    event = TEvent::MakeCommand(cmGradeSheet);
  }
  // The status line's commands, quitting among them.
  if (!TypedScoreEntered(event)) return;
  if (event.What == evCommand && event.Message.Command == cmQuit &&
      AskSaveChanges(*this, openClass_)) {
    ClearEvent(event);
    return;
  }
  TApplication::HandleEvent(event);
  if (event.What == evCommand && TypedScoreEntered(event)) {
    // The commands the menu bar made of a hot key or a chosen item.
    RunCommand(event.Message.Command);
    if (sheet_ != nullptr) sheet_->Refresh();
    if (grid_ != nullptr) grid_->Refresh();
    if (stats_ != nullptr) stats_->Refresh();
    ClearEvent(event);
  }
}

void TGradeApp::FollowHistory() {
  UpdateHistoryCommands(openClass_, history_);
  if (notedRevision_ && *notedRevision_ != history_.Revision()) {
    notedRevision_.reset();
    SetSheetMessage("");
  }
}

void TGradeApp::Retrace(bool redo) {
  const int16_t term = openClass_.CurrentTerm;
  const std::optional<TChangeLabel> step =
      redo ? history_.Redo(openClass_) : history_.Undo(openClass_);
  if (!step) return;
  RetitleGradeSheet();
  if (openClass_.CurrentTerm != term) FocusFirstScore();
  UpdateCommands();
  const std::string note = (redo ? "Redone: " : "Undone: ") + step->What;
  if (grid_ != nullptr) {
    grid_->ShowChange(step->Student, step->Assignment, note);
  } else if (sheet_ != nullptr) {
    sheet_->ShowChange(step->Student, step->Assignment, note);
  }
  notedRevision_ = history_.Revision();
}

// A score typed into the grid is entered before any command reads the class; one above 200 is
// refused, and so is the command. Opening the menus reads nothing.
bool TGradeApp::TypedScoreEntered(TEvent& event) {
  if (event.What != evCommand || event.Message.Command == cmMenu || grid_ == nullptr ||
      grid_->Grid().EnterTyped()) {
    return true;
  }
  ClearEvent(event);
  return false;
}

void TGradeApp::RunCommand(uint16_t command) {
  // The menus refuse a disabled command; one that comes another way is refused here too, so no
  // operation runs on a class that is not there.
  if (!CommandEnabled(command)) return;
  TOpenClass& open = openClass_;
  switch (command) {
    case cmMakeClass:
      if (!AskSaveChanges(*this, open)) NewClass(*this, open);
      break;
    case cmOpenClass:
      OpenClassDialog(*this, open);
      break;
    case cmSaveClass:
      // A failure has been shown in its error box; the class stays changed either way.
      static_cast<void>(SaveClassOrKeepChanges(*this, open));
      break;
    case cmEditClass:
      EditClassOptions(*this, open);
      break;
    case cmEditGrading:
      EditCutoffs(open);
      break;
    case cmNextTerm:
      NextTerm(*this, open);
      break;
    case cmPrevTerm:
      PrevTerm(*this, open);
      break;
    case cmAddStudent:
      AddStudent(*this, open);
      break;
    case cmDropStudent:
      ConfirmDropStudent(*this, open, PickStudent(open, HighlightedStudent()));
      break;
    case cmEditStudent:
      EditStudent(open, HighlightedStudent());
      break;
    case cmNewAssignment:
      NewAssignment(*this, open);
      break;
    case cmDropAssignment:
      ConfirmDropAssignment(*this, open, PickAssignment(open, HighlightedAssignment()));
      break;
    case cmEditAssignment:
      EditAssignment(*this, open, PickAssignment(open, HighlightedAssignment()));
      break;
    case cmEditCategories:
      EditCategories(open);
      break;
    case cmTermSummary:
      PrintTermSummary(*this, open.ClassRec, open.CurrentTerm);
      break;
    case cmYearSummary:
      PrintYearSummary(*this, open.ClassRec);
      break;
    case cmStudentGrades:
      PrintStudentGrades(*this, open.ClassRec, open.CurrentTerm);
      break;
    case cmMissingWork:
      PrintMissingWork(*this, open.ClassRec, open.CurrentTerm);
      break;
    case cmProgressReport:
      ProgressReport(*this, open, HighlightedStudent(), Today());
      break;
    case cmUndo:
    case cmRedo:
      Retrace(command == cmRedo);
      break;
    case cmClassGrid:
      ShowClassGrid();
      break;
    case cmGradeSheet:
      ShowGradeSheet();
      break;
    case cmStatistics:
      ShowStatistics();
      break;
    default:
      break;
  }
}

std::string TGradeApp::ProgramName() const {
  return "Tallyra";
}

TPalette TGradeApp::GetPalette() const {
  return GradePalettes[AppPalette < GradePalettes.size() ? AppPalette : apColor];
}

void TGradeApp::OpenGradeSheet() {
  CloseGradeSheet();
  if (deskNote_ != nullptr) DeskTop()->Destroy(deskNote_);
  deskNote_ = nullptr;
  sheet_ =
      DeskTop()->Insert(std::make_unique<TGradeSheetWindow>(DeskTop()->GetExtent(), openClass_));
}

void TGradeApp::CloseGradeSheet() {
  if (stats_ != nullptr) DeskTop()->Destroy(stats_);
  stats_ = nullptr;
  if (grid_ != nullptr) DeskTop()->Destroy(grid_);
  grid_ = nullptr;
  if (sheet_ == nullptr) return;
  DeskTop()->Destroy(sheet_);
  sheet_ = nullptr;
}

void TGradeApp::ShowClassGrid() {
  CloseStatistics();
  if (grid_ != nullptr || sheet_ == nullptr) return;
  grid_ = DeskTop()->Insert(std::make_unique<TClassGridWindow>(
      DeskTop()->GetExtent(), openClass_, HighlightedStudent(), HighlightedAssignment()));
  sheet_->Hide();
}

void TGradeApp::ShowGradeSheet() {
  CloseStatistics();
  if (grid_ == nullptr) return;
  const TClassGridView& grid = grid_->Grid();
  if (grid.Student() != 0) sheet_->StudentPane().FocusItem(grid.Student() - 1);
  if (grid.Assignment() != 0) sheet_->ScorePane().FocusItem(grid.Assignment() - 1);
  sheet_->Show();
  DeskTop()->Destroy(grid_);
  grid_ = nullptr;
  sheet_->Select();
}

void TGradeApp::ShowStatistics() {
  if (stats_ != nullptr || sheet_ == nullptr) return;
  stats_ =
      DeskTop()->Insert(std::make_unique<TStatisticsWindow>(DeskTop()->GetExtent(), openClass_));
  if (grid_ != nullptr) {
    grid_->Hide();
  } else {
    sheet_->Hide();
  }
}

void TGradeApp::CloseStatistics() {
  if (stats_ == nullptr) return;
  TWindow* under = grid_ != nullptr ? static_cast<TWindow*>(grid_) : sheet_;
  under->Show();
  DeskTop()->Destroy(stats_);
  stats_ = nullptr;
  under->Select();
}

int16_t TGradeApp::HighlightedStudent() const {
  if (grid_ != nullptr) return grid_->Grid().Student();
  return sheet_ != nullptr ? static_cast<int16_t>(sheet_->StudentPane().Focused() + 1) : 0;
}

int16_t TGradeApp::HighlightedAssignment() const {
  if (grid_ != nullptr) return grid_->Grid().Assignment();
  return sheet_ != nullptr ? static_cast<int16_t>(sheet_->ScorePane().Focused() + 1) : 0;
}

void TGradeApp::DisableClassCommands() {
  ::DisableClassCommands();
  UpdateHistoryCommands(openClass_, history_);
}

void TGradeApp::UpdateCommands() {
  ::UpdateCommands(openClass_);
  UpdateHistoryCommands(openClass_, history_);
}

void TGradeApp::RetitleGradeSheet() {
  if (sheet_ != nullptr) sheet_->Retitle();
  if (grid_ != nullptr) grid_->Retitle();
  if (stats_ != nullptr) stats_->Retitle();
}

void TGradeApp::FocusFirstScore() {
  if (sheet_ != nullptr) sheet_->ScorePane().FocusItem(0);
  if (grid_ != nullptr) grid_->Grid().FirstAssignment();
}

// The message goes where the teacher looks: the grid while it shows, else the grade sheet.
void TGradeApp::SetSheetMessage(std::string_view text) {
  if (grid_ != nullptr) {
    grid_->SetMessage(text);
  } else if (sheet_ != nullptr) {
    sheet_->SetMessage(text);
  }
}

void TGradeApp::ShowErrorBox(std::string_view text) {
  ::ShowErrorBox(text);
}

void TGradeApp::TellIOFailure(const TIOFailure& failure) {
  // Paths and a spooler's words come in UTF-8; the screen shows the code page.
  const int width = DeskTop()->Size.x;
  const std::string words = Utf8ToCodePage(IOFailureLine(failure, NoteRoom(width)));
  if (grid_ != nullptr) return grid_->SetMessage(words);
  if (sheet_ != nullptr) return sheet_->ShowNote(words);
  if (deskNote_ == nullptr) {
    deskNote_ = DeskTop()->Insert(std::make_unique<TMessageLine>(NoteBoundsFor(words, width)));
    deskNote_->GrowMode = gmRightEdge;
  }
  deskNote_->ChangeBounds(NoteBoundsFor(words, width));
  deskNote_->Text = words;
  DeskTop()->DrawView();
  Update();
}

std::string TGradeApp::AskFileName(std::string_view className) {
  return ::AskFileName(className);
}

bool TGradeApp::ConfirmReplace(std::string_view fileName) {
  return ::ConfirmReplace(fileName);
}

bool TGradeApp::ConfirmReplaceChanged(std::string_view fileName) {
  return ::ConfirmReplaceChanged(fileName);
}
