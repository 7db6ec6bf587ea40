// Every change a dialog makes to the class is one step of its history, named after what it did
// and where, and taking the steps back gives the record of before byte for byte; a dialog
// cancelled, or confirmed without a change, leaves no step and no byte changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/roster.h"
#include "dialog_fixture.h"
#include "dialogs/assignment_dialogs.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/cutoffs_dialog.h"
#include "dialogs/student_dialogs.h"
#include "fixtures/class_builder.h"
#include "history/class_history.h"

namespace {

// Adams, Baker and Cole in four quarters; Quiz 1 in the first with their scores, Test 1 in the
// second. Slot 4 and assignment slot 2 still hold what an earlier drop left in them.
void MakeClass(TOpenClass& open) {
  TClassBuilder build(open, "Algebra I");
  for (const char* name : {"Adams", "Baker", "Cole"}) build.Student(name);
  build.Assignment(1, "Quiz 1", 10, 1);
  build.Assignment(2, "Test 1", 100, 2);
  build.Score(1, 1, 1, 7).Score(1, 2, 1, 8).Score(1, 3, 1, 9);
  // These leftovers lie outside the counted students and assignments. Undo has to bring them back
  // too, since the test compares the whole record; with empty slots, a step that lost them would
  // go unnoticed.
  open.ClassRec.StudentName(4) = "Old";
  open.ClassRec.Term(1).Score(4, 1) = 5;
  open.ClassRec.Term(1).Assignment(2).Name = "Old quiz";
  open.ClassRec.Term(1).Score(1, 2) = 6;
}

// An empty steps list means the dialog must leave the record as it was, and newest is then not
// looked at. The first field of newest stays "" because the step's name is checked through steps.
struct TChangeCase {
  const char* what;
  std::vector<TStep> script;
  std::function<void(TDialogsBench&)> run;
  std::vector<std::string> steps;  // oldest first
  TChangeLabel newest;             // its place: term, student, assignment, student before
};

TEST(UndoableChanges, EachDialogMakesItsStepsAndUndoingThemGivesTheRecordBack) {
  using B = TDialogsBench;
  // The places in the labels are those after sorting: Bell goes between Baker and Cole, so 3; O
  // Briain follows Cole, so 4; Adams renamed to Zed moves from 1 to 3, with the 1 kept as the
  // place before. The new assignment makes three steps: itself, then 9 for Adams and 7 for Cole,
  // while Esc passes over Baker without a step. The newest is thus term 1, student 3, assignment
  // 2.
  const TChangeCase cases[] = {
      {"a new student",
       {T("Bell"), K(kbEnter)},
       [](B& b) { AddStudent(b.host, b.Open); },
       {"new student Bell"},
       {"", 0, 3, 0, 0}},
      {"a new student left unnamed",
       {K(kbEnter)},
       [](B& b) { AddStudent(b.host, b.Open); },
       {},
       {}},
      {"a new student typed with blanks around and a letter the code page lacks",
       {Sent("  \xc3\x93 Briain  "), K(kbEnter)},
       [](B& b) { AddStudent(b.host, b.Open); },
       {"new student O Briain"},
       {"", 0, 4, 0, 0}},
      {"a new student named with blanks alone",
       {T("   "), K(kbEnter)},
       [](B& b) { AddStudent(b.host, b.Open); },
       {},
       {}},
      {"a new student cancelled",
       {T("Bell"), K(kbEsc)},
       [](B& b) { AddStudent(b.host, b.Open); },
       {},
       {}},
      {"a rename the sort follows",
       {K(kbEnter), K(kbCtrlY), T("Zed"), K(kbEnter)},
       [](B& b) { EditStudent(b.Open); },
       {"rename of Adams to Zed"},
       {"", 0, 3, 0, 1}},
      {"a rename cancelled", {K(kbEnter), K(kbEsc)}, [](B& b) { EditStudent(b.Open); }, {}, {}},
      {"a dropped student",
       {T("y")},
       [](B& b) { ConfirmDropStudent(b.host, b.Open, 2); },
       {"drop of Baker"},
       {"", 0, 2, 0, 0}},
      {"a new assignment and its scores",
       {T("Quiz 2"), K(kbTab), T("10"), K(kbEnter), T("9"), K(kbEnter), K(kbEsc), T("7"),
        K(kbEnter)},
       [](B& b) { NewAssignment(b.host, b.Open); },
       {"new assignment Quiz 2", "score of Adams on Quiz 2", "score of Cole on Quiz 2"},
       {"", 1, 3, 2, 0}},
      {"a new assignment cancelled",
       {T("Quiz 2"), K(kbEsc)},
       [](B& b) { NewAssignment(b.host, b.Open); },
       {},
       {}},
      {"an edited assignment",
       {T("Quiz 1b"), K(kbEnter)},
       [](B& b) { EditAssignment(b.host, b.Open, 1); },
       {"edit of Quiz 1b"},
       {"", 1, 0, 1, 0}},
      {"an assignment confirmed as it was",
       {K(kbEnter)},
       [](B& b) { EditAssignment(b.host, b.Open, 1); },
       {},
       {}},
      {"a dropped assignment",
       {T("y")},
       [](B& b) { ConfirmDropAssignment(b.host, b.Open, 1); },
       {"drop of Quiz 1"},
       {"", 1, 0, 1, 0}},
      {"the categories",
       {T("Labs"), K(kbEnter)},
       [](B& b) { EditCategories(b.Open); },
       {"edit of the categories"},
       {}},
      {"the cutoffs",
       {T("95"), K(kbEnter)},
       [](B& b) { EditCutoffs(b.Open); },
       {"edit of the letter grade cutoffs"},
       {}},
      {"the class options",
       {K(kbTab), K(kbUp), K(kbEnter)},
       [](B& b) { EditClassOptions(b.host, b.Open); },
       {"edit of the class options"},
       {}},
  };
  for (const TChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeClass(bench.Open);
    TClassHistory history;
    bench.Open.Recorder = &history;
    // The history is attached and handed the class only once it is built, so that the steps
    // counted below come from the dialog alone.
    history.ClassReplaced(bench.Open);
    // A full copy, taken before any key is played; a reference would change along with the record
    // and make each comparison pass.
    const TClassRecord before = bench.ClassRec;
    bench.Play(c.script);
    c.run(bench);
    bench.ExpectScriptDone();
    // Checks both directions: a case without steps must leave every byte alone, and a case with
    // steps must really have changed something.
    EXPECT_EQ(bench.RecordIs(before), c.steps.empty());
    if (!c.steps.empty()) {
      // The label is null when there is nothing to undo, so this has to stop the test before the
      // pointer is followed.
      ASSERT_NE(history.UndoLabel(), nullptr);
      const TChangeLabel& newest = *history.UndoLabel();
      EXPECT_EQ(newest.Term, c.newest.Term);
      EXPECT_EQ(newest.Student, c.newest.Student);
      EXPECT_EQ(newest.Assignment, c.newest.Assignment);
      EXPECT_EQ(newest.StudentBefore, c.newest.StudentBefore);
    }
    std::vector<std::string> steps;
    // Undo goes from the newest step to the oldest, so each name is put in front to match the
    // order of the table. The name is copied before Undo is called, as the label belongs to the
    // history that Undo changes.
    while (const TChangeLabel* label = history.UndoLabel()) {
      steps.insert(steps.begin(), label->What);
      // A failed Undo must end the test, because a label that stays in place would keep this loop
      // running forever.
      ASSERT_TRUE(history.Undo(bench.Open));
    }
    EXPECT_EQ(steps, c.steps);
    // With all steps taken back, the leftovers in the unused slots must be there again as well.
    EXPECT_TRUE(bench.RecordIs(before));
  }
}

}  // namespace
