// A storm of random keys and clicks through the whole program on a full class, with the state
// checked after every one of them: the counts within their limits, the enabled commands as the
// enabling table and the history give them, the record as its history knows it, and every text
// of the grade sheet, or of the class grid or the statistics while they show, as the grading
// code gives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "class_grid_check.h"
#include "commands/gradebook_commands.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "grade_sheet_check.h"
#include "statistics_check.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "terminal/headless_terminal.h"

namespace {

// How many events one session of the storm plays.
constexpr int SessionEvents = 1'000;

// A million events in all, unless TALLYRA_STORM_EVENTS asks for another number.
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
                             cmYearSummary, cmStudentGrades, cmMissingWork, cmProgressReport}) {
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
      // than on the dialogs and help pages a random key opens; undo and redo as often, so that
      // it takes back and makes again much of what it did.
      const uint32_t often = random_() % 16;
      if (often == 0) bytes = KeyEvent(kbEsc);
      if (often == 1) bytes = KeyEvent(kbCtrlZ);
      if (often == 2) bytes = KeyEvent(kbCtrlY);
      // Now and then the View menu's Statistics, which random keys seldom reach: two keys, the
      // menu and its item, as one event of the storm.
      const bool statistics = often == 3 && (bytes[0] & 7) == 0;
      if (statistics) bytes = KeyEvent(kbAltV) + TypedEvents("s");
      TEventBytes events(bytes);
      events.ScriptNext(term_);
      if (statistics) events.ScriptNext(term_);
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
    if (fault.empty() && betweenCommands) fault = HistoryFault(app);
    if (fault.empty() && betweenCommands) {
      if (app.Statistics() != nullptr) {
        fault = StatisticsFault(app, term_);
      } else if (app.ClassGrid() != nullptr) {
        fault = ClassGridFault(app, term_);
      } else {
        fault = GradeSheetFault(app, term_);
      }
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
    if (!open.ClassOpen && app.Statistics() != nullptr) return "statistics without a class";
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
    std::vector<uint16_t> commands = {cmProgressReport, cmClassGrid, cmGradeSheet, cmStatistics};
    for (uint16_t c = cmFirstClassCommand; c <= cmLastClassCommand; ++c) commands.push_back(c);
    for (const uint16_t c : commands) {
      const bool enabled = open.ClassOpen && !off.Has(c);
      if (TView::CommandEnabled(c) != enabled) {
        return "command " + std::to_string(c) + (enabled ? " disabled" : " enabled");
      }
    }
    return "";
  }

  // Every change to an open class went through its history, which enables undo and redo.
  static std::string HistoryFault(const TGradeApp& app) {
    const TOpenClass& open = app.OpenClass();
    const TClassHistory& history = app.History();
    if (open.ClassOpen && !history.Matches(open.ClassRec)) return "a change the history missed";
    if (TView::CommandEnabled(cmUndo) != (open.ClassOpen && history.UndoLabel() != nullptr)) {
      return "undo enabled against the history";
    }
    if (TView::CommandEnabled(cmRedo) != (open.ClassOpen && history.RedoLabel() != nullptr)) {
      return "redo enabled against the history";
    }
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
// program then starts again, as a new run with no class open, and the session goes on. It is
// played in two halves, each from a seed of its own, so that two processors can share it.
class KeyStormTest : public testing::TestWithParam<uint32_t> {};

TEST_P(KeyStormTest, HalfOfAMillionRandomKeysAndClicksKeepTheStateWhole) {
  const TSavedVariable printer("TALLYRA_PRINTER");
  setenv("TALLYRA_PRINTER", "/dev/null", 1);
  TOpenClass fullClass;
  BuildFullClass(fullClass);
  const std::string full = RecordBytes(fullClass.ClassRec);
  std::mt19937 random(GetParam());
  const int events = StormEvents() / 2;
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

INSTANTIATE_TEST_SUITE_P(Halves, KeyStormTest, testing::Values(20261222u, 20261225u));

}  // namespace
