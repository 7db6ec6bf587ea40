// A storm of random keys and clicks through the whole program on a full class, with the state
// checked after every one of them: the counts within their limits, the enabled commands as the
// enabling table gives them, and every text of the grade sheet, or of the class grid while it
// shows, as the grading code gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "commands/gradebook_commands.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "grid/class_grid_view.h"
#include "grid/class_grid_window.h"
#include "reports/term_statistics.h"
#include "sheet/grade_sheet.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "terminal/headless_terminal.h"

namespace {

// How many events one session of the storm plays.
constexpr int SessionEvents = 1'000;

// A million events, unless TALLYRA_STORM_EVENTS asks for another number.
int StormEvents() {
  const char* events = std::getenv("TALLYRA_STORM_EVENTS");
  return events != nullptr ? std::atoi(events) : 1'000'000;
}

// The commands the enabling table disables in the state of the open class; cmMakeClass and the
// commands of no class are left to the caller.
TCommandSet DisabledByTheTable(const TOpenClass& open) {
  const TClassRecord& record = open.ClassRec;
  const int16_t assignments = open.Term().NumAssignments;
  TCommandSet off;
  if (open.CurrentTerm == 1) off.Enable(cmPrevTerm);
  if (open.CurrentTerm == record.TermsPerYear) off.Enable(cmNextTerm);
  if (record.NumStudents == MaxStudents) off.Enable(cmAddStudent);
  if (record.NumStudents == 0) {
    for (const uint16_t c : {cmDropStudent, cmEditStudent, cmNewAssignment, cmTermSummary,
                             cmYearSummary, cmStudentGrades, cmMissingWork}) {
      off.Enable(c);
    }
  }
  if (assignments == MaxAssignments) off.Enable(cmNewAssignment);
  if (assignments == 0) {
    for (const uint16_t c :
         {cmDropAssignment, cmEditAssignment, cmTermSummary, cmStudentGrades, cmMissingWork}) {
      off.Enable(c);
    }
  }
  return off;
}

// The texts of the grade sheet's lines, as the grade sheet's layout places what the grading
// code computes.
std::string StudentLine(const TOpenClass& open, int16_t s, int16_t percent) {
  return PadBlanks(open.ClassRec.StudentName(s).View(), 21) +
         (percent == NoGrade ? " --   " : Field(percent, 3) + "%  ") +
         std::string(LetterGrade(open.ClassRec, percent));
}

std::string ScoreLine(const TOpenClass& open, int16_t s, int16_t a) {
  const TTermRecord& term = open.Term();
  const TAssignmentRec& assignment = term.Assignment(a);
  const int16_t score = s <= open.ClassRec.NumStudents ? term.Score(s, a) : NoScore;
  std::string line = PadBlanks(assignment.Name.View(), 21);
  line += score == NoScore ? "   " : Field(score, 3);
  line += assignment.PointsPossible == 0 ? " bonus" : "/" + Field(assignment.PointsPossible, 3);
  if (score != NoScore && assignment.PointsPossible != 0) {
    line += Field(static_cast<int32_t>(score) * 100 / assignment.PointsPossible, 5) + "%";
  }
  return line;
}

// A line of a list's column: its text cut to the column and filled out with blanks.
std::string InColumn(const std::string& text, size_t width) {
  return text.substr(0, width) + std::string(width - std::min(width, text.size()), ' ');
}

class KeyStorm {
 public:
  KeyStorm(THeadlessTerminal& term, int events, std::mt19937& random)
      : term_(term), events_(events), random_(random) {}

  // Puts the session's events on the terminal's script, each followed by the check.
  void Script() {
    for (int i = 0; i < events_; ++i) {
      std::string bytes(3, '\0');
      for (char& b : bytes) b = static_cast<char>(random_() & 0xFF);
      // Esc a little more often than the rest, so that a storm spends its keys on commands more
      // than on the dialogs and help pages a random key opens.
      if (random_() % 16 == 0) bytes = KeyEvent(kbEsc);
      TEventBytes(bytes).ScriptNext(term_);
      term_.Then([this] { Check(); });
    }
  }

  int Checked() const { return checked_; }
  bool Failed() const { return failed_; }

 private:
  void Check() {
    ++checked_;
    if (failed_) return;
    const auto& app = dynamic_cast<const TGradeApp&>(*TApplication::Instance());
    std::string fault = CountsFault(app);
    // Between commands the whole state must agree; inside one, only the counts need to.
    const bool betweenCommands = app.TopView() == &app;
    if (fault.empty() && betweenCommands) fault = CommandsFault(app.OpenClass());
    if (fault.empty() && betweenCommands) {
      fault = app.ClassGrid() != nullptr ? GridFault(app) : GradeSheetFault(app);
    }
    if (fault.empty()) return;
    failed_ = true;
    ADD_FAILURE() << "after event " << checked_ << ": " << fault << "\n"
                  << ScreenPicture(term_.Screen());
  }

  static std::string CountsFault(const TGradeApp& app) {
    const TOpenClass& open = app.OpenClass();
    const TClassRecord& record = open.ClassRec;
    if (!open.ClassOpen && app.ClassGrid() != nullptr) return "a class grid without a class";
    if (!open.ClassOpen) return app.GradeSheet() == nullptr ? "" : "a grade sheet without a class";
    if (record.TermsPerYear != 3 && record.TermsPerYear != 4) return "terms per year";
    if (open.CurrentTerm < 1 || open.CurrentTerm > record.TermsPerYear) return "the current term";
    if (record.NumStudents < 0 || record.NumStudents > MaxStudents) return "students";
    for (const TTermRecord& term : record.Terms) {
      if (term.NumAssignments < 0 || term.NumAssignments > MaxAssignments) return "assignments";
    }
    return "";
  }

  static std::string CommandsFault(const TOpenClass& open) {
    if (!TView::CommandEnabled(cmMakeClass)) return "make class disabled";
    if (!TView::CommandEnabled(cmOpenClass)) return "open class disabled";
    const TCommandSet off = open.ClassOpen ? DisabledByTheTable(open) : TCommandSet();
    for (uint16_t c = cmFirstClassCommand; c <= cmLastClassCommand; ++c) {
      const bool enabled = open.ClassOpen && !off.Has(c);
      if (TView::CommandEnabled(c) != enabled) {
        return "command " + std::to_string(c) + (enabled ? " disabled" : " enabled");
      }
    }
    return "";
  }

  std::string GradeSheetFault(const TGradeApp& app) const {
    const TOpenClass& open = app.OpenClass();
    const TClassRecord& record = open.ClassRec;
    const TGradeSheetWindow* sheet = app.GradeSheet();
    if (sheet == nullptr) return open.ClassOpen ? "a class without a grade sheet" : "";
    const TStudentPane& students = sheet->StudentPane();
    const TScorePane& scores = sheet->ScorePane();
    if (students.Range() != record.NumStudents) return "the student pane's count";
    if (scores.Range() != open.Term().NumAssignments) return "the score count";
    if (term_.RowText(1).find(" " + GradeSheetTitle(record, open.CurrentTerm) + " ") ==
        std::string::npos) {
      return "the title";
    }
    const int16_t s = static_cast<int16_t>(students.Focused() + 1);
    const std::string student =
        record.NumStudents == 0 ? ""
                                : StudentLine(open, s, TermPercent(record, open.CurrentTerm, s));
    if (term_.RowText(3).substr(4, 30) != InColumn(student, 30)) return "the student line";
    // Two columns of fifteen rows from the first item shown, each 37 wide with its text from
    // the second position.
    for (int column = 0; column < 2; ++column) {
      for (int row = 0; row < 15; ++row) {
        const int item = scores.TopItem() + column * 15 + row;
        const std::string expected =
            item < scores.Range() ? ScoreLine(open, s, static_cast<int16_t>(item + 1)) : "";
        if (term_.RowText(7 + row).substr(4 + column * 37, 35) != InColumn(expected, 35)) {
          return "the score line of item " + std::to_string(item);
        }
      }
    }
    return "";
  }

  // The class grid at 80 x 23: the frozen names from column 2, the assignments five wide from
  // column 33, the students from row 5, and the means on row 22.
  std::string GridFault(const TGradeApp& app) const {
    const TOpenClass& open = app.OpenClass();
    const TClassRecord& record = open.ClassRec;
    const TTermRecord& term = open.Term();
    const TClassGridView& grid = app.ClassGrid()->Grid();
    if (term_.RowText(1).find(" " + GradeSheetTitle(record, open.CurrentTerm) + " ") ==
        std::string::npos) {
      return "the grid's title";
    }
    const int students = record.NumStudents;
    const int assignments = term.NumAssignments;
    if (grid.Student() != (students == 0 ? 0 : std::clamp<int>(grid.Student(), 1, students)) ||
        grid.Assignment() !=
            (assignments == 0 ? 0 : std::clamp<int>(grid.Assignment(), 1, assignments))) {
      return "the grid's current cell";
    }
    const int top = grid.TopStudent();
    const int left = grid.LeftAssignment();
    if ((students > 0 && (grid.Student() <= top || grid.Student() > top + 17)) ||
        (assignments > 0 && (grid.Assignment() <= left || grid.Assignment() > left + 9))) {
      return "the grid's current cell out of view";
    }
    const std::string name =
        grid.Assignment() == 0 ? "" : term.Assignment(grid.Assignment()).Name.Str();
    std::vector<int16_t> percents;
    for (int16_t s = 1; s <= students; ++s) {
      percents.push_back(TermPercent(record, open.CurrentTerm, s));
    }
    if (term_.RowText(2).substr(2, 20) != InColumn(name, 20)) return "the grid's message line";
    for (int row = 0; row < 17; ++row) {
      const int16_t s = static_cast<int16_t>(top + row + 1);
      const std::string line = term_.RowText(5 + row);
      const std::string student =
          s <= students ? StudentLine(open, s, percents[static_cast<size_t>(s - 1)]) : "";
      if (line.substr(2, 29) != InColumn(student, 29)) {
        return "the grid's line of student " + std::to_string(s);
      }
      for (int column = 0; column < 9; ++column) {
        const int16_t a = static_cast<int16_t>(left + column + 1);
        if (s == grid.Student() && a == grid.Assignment() && grid.Entering()) continue;
        // A score of the storm's has at most three digits.
        char cell[16] = "     ";
        if (s <= students && a <= assignments) {
          const int16_t score = term.Score(s, a);
          if (score == NoScore) {
            std::snprintf(cell, sizeof cell, "  -- ");
          } else {
            std::snprintf(cell, sizeof cell, " %3d ", score);
          }
        }
        if (line.compare(33 + 5 * static_cast<size_t>(column), 5, cell, 5) != 0) {
          return "the grid's score of student " + std::to_string(s) + " on " + std::to_string(a);
        }
      }
    }
    const TFigures percentages = FiguresOf(percents);
    std::string means =
        InColumn(PadBlanks("Class mean", 21) +
                     (percentages.Count == 0 ? " --" : Field(percentages.Mean, 3) + "%"),
                 29);
    means += " \xB3";
    for (int column = 0; column < 9; ++column) {
      const int16_t a = static_cast<int16_t>(left + column + 1);
      std::string cell(5, ' ');
      if (a <= assignments) {
        // The mean of the scores entered, as a share of the points possible but for a bonus.
        int count = 0;
        int sum = 0;
        for (int16_t s = 1; s <= students; ++s) {
          if (term.Score(s, a) == NoScore) continue;
          ++count;
          sum += term.Score(s, a);
        }
        const int points = term.Assignment(a).PointsPossible;
        if (count == 0) {
          cell = "  -- ";
        } else if (points == 0) {
          cell = " " + Field(sum / count, 3) + " ";
        } else {
          const int percent = sum * 100 / (count * points);
          cell = percent > 999 ? ">999%" : " " + Field(percent, 3) + "%";
        }
      }
      means += cell;
    }
    if (term_.RowText(22).substr(2, means.size()) != means) return "the grid's means";
    return "";
  }

  THeadlessTerminal& term_;
  int events_;
  std::mt19937& random_;
  int checked_ = 0;
  bool failed_ = false;
};

// The storm comes in sessions: each starts the program afresh in a class folder that holds only
// the full class, opens it, then plays its share of random events. Leaving is one of the keys; the
// program then starts again, as a new run with no class open, and the session goes on.
TEST(KeyStormTest, AMillionRandomKeysAndClicksKeepTheStateWhole) {
  const TSavedVariable printer("TALLYRA_PRINTER");
  setenv("TALLYRA_PRINTER", "/dev/null", 1);
  TOpenClass fullClass;
  BuildFullClass(fullClass);
  const std::string full = RecordBytes(fullClass.ClassRec);
  std::mt19937 random(20261222);
  const int events = StormEvents();
  int checked = 0;
  for (int played = 0; played < events; played += SessionEvents) {
    const TScratchDir dir;
    ASSERT_TRUE(dir.Ready);
    WriteFile("FULL.TY", full);
    THeadlessTerminal term;
    term.Key(kbEnter);  // the sign-on box
    term.Key(kbEnter);  // Open, on the one class there is at first
    KeyStorm storm(term, std::min(SessionEvents, events - played), random);
    storm.Script();
    while (!term.Exhausted()) {
      TGradeApp app(term, "");
      app.StartUp();
      app.Run();
    }
    checked += storm.Checked();
    if (storm.Failed()) break;
  }
  EXPECT_EQ(checked, events);
}

}  // namespace
