#include "app/grade_app.h"

#include "app/command_enabling.h"
#include "app/grade_palettes.h"
#include "app/hint_status_line.h"
#include "app/menus.h"
#include "app/show_help.h"
#include "app/sign_on.h"
#include "commands/gradebook_commands.h"
#include "data/class_file.h"
#include "data/class_record.h"
#include "data/roster.h"
#include "dialogs/assignment_dialogs.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/cutoffs_dialog.h"
#include "dialogs/student_dialogs.h"
#include "reports/missing_work.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "sheet/grade_sheet.h"
#include "text/ascii_case.h"
#include "ui/palette.h"
#include "workflow/new_class.h"
#include "workflow/open_class_dialog.h"
#include "workflow/save_warning.h"

uint16_t PaletteForWord(std::string_view word, uint16_t videoPalette) {
  const std::string upper = UpperAscii(word);
  if (upper == "COLOR") return apColor;
  if (upper == "BW") return apBlackWhite;
  if (upper == "MONO") return apMonochrome;
  return videoPalette;
}

TGradeApp::TGradeApp(TTerminal& terminal, std::string_view word) : TApplication(terminal) {
  SetStatusLine(InitStatusLine());
  SetMenuBar(InitMenuBar());
  // Only the colours change: shadows and list markers stay as the real video mode set them.
  AppPalette = PaletteForWord(word, AppPalette);
}

void TGradeApp::StartUp() {
  DrawView();
  DisableClassCommands();
  ShowSignOn();
  OpenClassDialog(host_);
}

void TGradeApp::GetEvent(TEvent& event) {
  TApplication::GetEvent(event);
  if (event.What == evCommand && event.Message.Command == cmHelp) {
    ShowHelp();
    ClearEvent(event);
  }
}

void TGradeApp::HandleEvent(TEvent& event) {
  if (event.What == evCommand && event.Message.Command == cmQuit && AskSaveChanges(host_)) {
    ClearEvent(event);
    return;
  }
  TApplication::HandleEvent(event);
  if (event.What != evCommand) return;
  RunCommand(event.Message.Command);
  RefreshGradeSheet();
  ClearEvent(event);
}

void TGradeApp::RunCommand(uint16_t command) {
  // The menus refuse a disabled command; one that comes another way is refused here too, so no
  // operation runs on a class that is not there.
  if (!CommandEnabled(command)) return;
  switch (command) {
    case cmMakeClass:
      if (!AskSaveChanges(host_)) NewClass(host_);
      break;
    case cmOpenClass:
      OpenClassDialog(host_);
      break;
    case cmSaveClass:
      SaveClass(host_);
      break;
    case cmEditClass:
      EditClassOptions(host_);
      break;
    case cmEditGrading:
      EditCutoffs();
      break;
    case cmNextTerm:
      NextTerm(host_);
      break;
    case cmPrevTerm:
      PrevTerm(host_);
      break;
    case cmAddStudent:
      AddStudent(host_);
      break;
    case cmDropStudent:
      ConfirmDropStudent(host_, PickStudent());
      break;
    case cmEditStudent:
      EditStudent();
      break;
    case cmNewAssignment:
      EditAssignment(host_, NewAssignmentSlot(ClassRec, CurrentTerm));
      break;
    case cmDropAssignment:
      ConfirmDropAssignment(host_, PickAssignment());
      break;
    case cmEditAssignment:
      EditAssignment(host_, PickAssignment());
      break;
    case cmEditCategories:
      EditCategories();
      break;
    case cmTermSummary:
      PrintTermSummary(host_, ClassRec, CurrentTerm);
      break;
    case cmYearSummary:
      PrintYearSummary(host_, ClassRec);
      break;
    case cmStudentGrades:
      PrintStudentGrades(host_, ClassRec, CurrentTerm);
      break;
    case cmMissingWork:
      PrintMissingWork(host_, ClassRec, CurrentTerm);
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
