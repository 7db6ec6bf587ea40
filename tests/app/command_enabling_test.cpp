/*
 * Checks which menu commands are enabled for classes of different shapes and for an undo history.
 * The tests build a class, run the enabling functions on it and read the result back through
 * TView. That command state is static and outlasts a single case, so the tests set it to a known
 * start before relying on it.
 */
#include "app/command_enabling.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "commands/gradebook_commands.h"
#include "data/scores.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_test.h"
#include "ui/view.h"

namespace {

class CommandEnabling : public ClassTest {};

// The commands of the menus that follow the class: those that need one open, and the two of
// the Classes menu that do not.
std::vector<uint16_t> ClassMenuCommands() {
  std::vector<uint16_t> commands;
  // Relies on the class commands being numbered consecutively; cmProgressReport is appended
  // separately.
  for (uint16_t command = cmMakeClass; command <= cmLastClassCommand; ++command) {
    commands.push_back(command);
  }
  commands.push_back(cmProgressReport);
  return commands;
}

struct EnablingCase {
  const char* What;
  int16_t TermsPerYear;
  int16_t Term;
  int16_t Students;
  int16_t Assignments;  // of the current term
  // The complete set: a command missing here is expected to be enabled.
  std::set<uint16_t> Disabled;
};

// Every row of the enabling rule, alone and together; what is not disabled is enabled.
TEST_F(CommandEnabling, EachConditionDisablesItsCommandsAndNothingElse) {
  // The combined rows are unions of the single ones: a new class disables what the first term, no
  // students and no assignments each disable. 40 students and 60 assignments are the counts at
  // which adding stops.
  const EnablingCase cases[] = {
      {"a term in the middle", 4, 2, 5, 3, {}},
      {"the first term", 4, 1, 5, 3, {cmPrevTerm}},
      {"the last quarter", 4, 4, 5, 3, {cmNextTerm}},
      {"the last trimester", 3, 3, 5, 3, {cmNextTerm}},
      {"a full roster", 4, 2, 40, 3, {cmAddStudent}},
      {"no students",
       4,
       2,
       0,
       3,
       {cmDropStudent, cmEditStudent, cmNewAssignment, cmTermSummary, cmYearSummary,
        cmStudentGrades, cmMissingWork, cmProgressReport}},
      {"a full term", 4, 2, 5, 60, {cmNewAssignment}},
      {"no assignments",
       4,
       2,
       5,
       0,
       {cmDropAssignment, cmEditAssignment, cmTermSummary, cmStudentGrades, cmMissingWork}},
      {"a new class",
       4,
       1,
       0,
       0,
       {cmPrevTerm, cmDropStudent, cmEditStudent, cmNewAssignment, cmTermSummary, cmYearSummary,
        cmStudentGrades, cmMissingWork, cmDropAssignment, cmEditAssignment, cmProgressReport}},
      {"a full class in its last trimester",
       3,
       3,
       40,
       60,
       {cmNextTerm, cmAddStudent, cmNewAssignment}},
  };
  for (const EnablingCase& c : cases) {
    TClassBuilder b(Open, "Enabling", c.TermsPerYear);
    for (int s = 0; s < c.Students; ++s) b.Student("Student");
    for (int a = 0; a < c.Assignments; ++a) b.Assignment(c.Term, "Work", 10, 1);
    CurrentTerm = c.Term;
    // Clears what the previous row enabled, so a command that needs a class is enabled afterwards
    // only if UpdateCommands did it.
    DisableClassCommands();
    UpdateCommands(Open);
    for (uint16_t command : ClassMenuCommands()) {
      // With a full roster, count(cmAddStudent) is 1, so false is expected; the other commands
      // count 0 and must be enabled.
      EXPECT_EQ(TView::CommandEnabled(command), c.Disabled.count(command) == 0)
          << c.What << ", command " << command;
    }
  }
}

TEST_F(CommandEnabling, WithNoClassOnlyMakeAndOpenRemain) {
  TClassBuilder b(Open, "Before");
  b.Student("Ann");
  b.Assignment(1, "Work", 10, 1);
  CurrentTerm = 2;
  // A middle term with a student and an assignment enables the commands, which gives
  // DisableClassCommands something to turn off.
  UpdateCommands(Open);
  DisableClassCommands();
  for (uint16_t command : ClassMenuCommands()) {
    EXPECT_EQ(TView::CommandEnabled(command), command == cmMakeClass || command == cmOpenClass)
        << command;
  }
}

// Undo and redo follow the history of an open class, and neither is there without a class.
TEST_F(CommandEnabling, UndoAndRedoFollowTheHistoryOfAnOpenClass) {
  TClassHistory history;
  TClassBuilder b(Open, "History");
  b.Student("Ann");
  b.Assignment(1, "Work", 10, 1);
  ClassOpen = true;
  // Attached after the class is built, so adding the student and the assignment leaves no steps to
  // undo.
  Open.Recorder = &history;
  history.ClassReplaced(Open);
  const auto expect = [&](bool undo, bool redo, const char* what) {
    UpdateHistoryCommands(Open, history);
    EXPECT_EQ(TView::CommandEnabled(cmUndo), undo) << what;
    EXPECT_EQ(TView::CommandEnabled(cmRedo), redo) << what;
  };
  expect(false, false, "a class just opened");
  SetScore(Open, 1, 1, 5);
  expect(true, false, "a change");
  ASSERT_TRUE(history.Undo(Open));
  expect(false, true, "the change undone");
  SetScore(Open, 1, 1, 6);
  ASSERT_TRUE(history.Undo(Open));
  // Scoring 7 after 6 was undone must discard the old redo step: one Redo then leaves nothing more
  // to redo.
  SetScore(Open, 1, 1, 7);
  ASSERT_TRUE(history.Undo(Open));
  ASSERT_TRUE(history.Redo(Open));
  expect(true, false, "done again");
  // The history still holds a step to undo, so only the closed class can disable it.
  ClassOpen = false;
  expect(false, false, "no class");
}

}  // namespace
