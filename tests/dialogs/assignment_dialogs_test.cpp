/*
 * Drives the assignment editor, the assignment list and the drop question with scripted keys. Each
 * of these calls runs its dialog until it closes, so a test first queues keys and screen checks,
 * then makes the call, and last asks whether the script was used up. Tests on DialogTest use the
 * fixture's one screen and class, while the table tests build a new TDialogsBench for each case. A
 * dialog that must not appear is shown by a queued key that is still pending after the call.
 */
#include "dialogs/assignment_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "data/roster.h"
#include "dialog_fixture.h"
#include "fixtures/class_builder.h"

namespace {

// Adams, Baker and Cole; term 1 holds "Quiz 1" (25 points, Tests) with their scores 20, 18, 25.
TClassBuilder MakeClass(TOpenClass& open) {
  // The builder is returned so that a caller can add more assignments and scores to the same
  // class. Callers that need nothing more ignore it.
  TClassBuilder build(open, "Algebra I");
  build.Category(1, "Homework", 20).Category(2, "Tests", 80);
  for (const char* name : {"Adams", "Baker", "Cole"}) build.Student(name);
  build.Assignment(1, "Quiz 1", 25, 2);
  build.Score(1, 1, 1, 20).Score(1, 2, 1, 18).Score(1, 3, 1, 25);
  return build;
}

// Reads the counted students only, in roster order, from slot a, whether or not that assignment is
// counted yet.
std::vector<int16_t> Column(const TClassRecord& record, int term, int a) {
  std::vector<int16_t> scores;
  for (int s = 1; s <= record.NumStudents; ++s) scores.push_back(record.Term(term).Score(s, a));
  return scores;
}

TEST_F(DialogTest, AssignmentDialogShowsTheAssignmentWithAHintForEachField) {
  MakeClass(Open);
  // This check is queued here and runs later, while EditAssignment below has the dialog on the
  // screen.
  term.Then([&] {
    ExpectDialog(34, {
                         "╔═[■]══════ Assignment ══════════╗",
                         "║                                ║",
                         "║  Assignment name       Points  ║",
                         "║  Quiz 1                25      ║",
                         "║                                ║",
                         "║    Category                    ║",
                         "║    ( )  Homework               ║",
                         "║    (•)  Tests                  ║",
                         "║    ( )                         ║",
                         "║    ( )                         ║",
                         "║                                ║",
                         "║                                ║",
                         "║       OK    ▄     Cancel  ▄    ║",
                         "║     ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀    ║",
                         "║                                ║",
                         "╚════════════════════════════════╝",
                     });
  });
  // Every category item has its own context and the same hint.
  const std::vector<std::tuple<uint16_t, uint16_t, std::string>> moves = {
      {kbNoKey, 1035, "Enter a name for this assignment"},
      {kbTab, 1036, "Enter points possible (0 if bonus)"},
      {kbTab, 1038, "Use cursor keys to select a category"},
      {kbDown, 1039, "Use cursor keys to select a category"},
      {kbDown, 1040, "Use cursor keys to select a category"},
      {kbDown, 1037, "Use cursor keys to select a category"},
      {kbTab, 1022, "Press ENTER to accept, ESC to cancel"},
  };
  for (const auto& [key, context, hint] : moves) {
    // The first entry presses nothing, so it checks the field that has the focus when the dialog
    // opens.
    if (key != kbNoKey) term.Key(key);
    // The context and hint are copied into the step, because it runs inside EditAssignment, after
    // this loop and its names are gone.
    term.Then([&, context = context, hint = hint] {
      EXPECT_EQ(app.TopView()->GetHelpCtx(), context);
      EXPECT_EQ(Hint(), hint);
    });
  }
  term.Key(kbEsc);
  EditAssignment(host, Open, 1);
  ExpectScriptDone();
}

// Editing keeps the assignment's place and its scores, and asks for no scores.
TEST(EditAssignment, OkStoresTheEntryAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    std::string name;
    int16_t points;
    int16_t category;
    bool changed;
  };
  // A field's text is selected on arrival, so typing 10 replaces 25 and one Del empties it. Tab
  // enters the categories at the chosen one, 2, and two Downs reach 4, which may be picked though
  // it has no name. OK counts as a change even when nothing was edited.
  const Case cases[] = {
      {"points below the scores", {K(kbTab), T("10"), K(kbEnter)}, "Quiz 1", 10, 2, true},
      {"renamed, another category",
       {T("Test 1"), K(kbTab), K(kbTab), K(kbDown), K(kbDown), K(kbEnter)},
       "Test 1",
       25,
       4,
       true},
      {"empty points make a bonus", {K(kbTab), K(kbDel), K(kbEnter)}, "Quiz 1", 0, 2, true},
      {"nothing changed", {K(kbEnter)}, "Quiz 1", 25, 2, true},
      {"cancelled", {T("Test 1"), K(kbTab), T("10"), K(kbEsc)}, "Quiz 1", 25, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    TClassBuilder build = MakeClass(bench.Open);
    // A second assignment follows the edited one, so the test can see that the count and the
    // neighbour stay as they were.
    build.Assignment(1, "Quiz 2", 10, 1);
    bench.Play(c.script);
    EditAssignment(bench.host, bench.Open, 1);
    bench.ExpectScriptDone();
    const TTermRecord& term = bench.ClassRec.Term(1);
    EXPECT_EQ(term.NumAssignments, 2);
    EXPECT_EQ(term.Assignment(1).Name.Str(), c.name);
    EXPECT_EQ(term.Assignment(1).PointsPossible, c.points);
    EXPECT_EQ(term.Assignment(1).Category, c.category);
    EXPECT_EQ(term.Assignment(2).Name.Str(), "Quiz 2");
    // Scores are not cut down to new points: 20, 18 and 25 stay even in the case that lowers the
    // points to 10.
    EXPECT_EQ(Column(bench.ClassRec, 1, 1), (std::vector<int16_t>{20, 18, 25}));
    EXPECT_EQ(bench.ClassChanged, c.changed);
    EXPECT_EQ(bench.host.Log.size(), c.changed ? 1u : 0u);  // UpdateCommands
  }
}

TEST_F(DialogTest, EditingTheLastAssignmentNeitherCountsItNorAsksScores) {
  MakeClass(Open);
  // One Enter is all the script holds. Slot 1 equals the count here, the edge between editing and
  // adding: if it were taken for a new assignment, the count would become 2 and score dialogs
  // would ask for more keys.
  term.Key(kbEnter);
  EditAssignment(host, Open, 1);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).NumAssignments, 1);
  EXPECT_EQ(Column(ClassRec, 1, 1), (std::vector<int16_t>{20, 18, 25}));
}

TEST_F(DialogTest, AssignmentDialogRefusesPointsAbove200) {
  MakeClass(Open);
  Play({K(kbTab), T("201"), K(kbEnter)});
  term.Then([&] {
    EXPECT_NE(term.Find("Points cannot exceed 200"), (TPoint{-1, -1})) << Screen();
  });
  // Enter closes the error box and returns to the dialog, which Esc then cancels, so the refused
  // 201 never reaches the record.
  Play({K(kbEnter), K(kbEsc)});
  EditAssignment(host, Open, 1);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).Assignment(1).PointsPossible, 25);
  EXPECT_FALSE(ClassChanged);
}

// Each score dialog names the next student in roster order; Cancel leaves that student without
// a score and goes on.
TEST_F(DialogTest, NewAssignmentAsksEveryStudentsScoreInRosterOrder) {
  MakeClass(Open);
  ClassRec.Term(1).Score(2, 2) = 55;  // left in the slot by an assignment dropped earlier
  // The slot is 2 while the count is still 1. This is how EditAssignment can tell a new assignment
  // from an existing one. Taking the slot also clears the planted 55, which would otherwise show
  // up as Baker's score after Esc.
  const int16_t a = NewAssignmentSlot(ClassRec, CurrentTerm);
  ASSERT_EQ(a, 2);
  Play({T("Quiz 2"), K(kbTab), T("10"), K(kbEnter)});
  for (const char* name : {"Adams", "Baker", "Cole"}) {
    // The name is captured by value because the step runs only when that student's dialog is open,
    // long after the loop has moved on.
    term.Then([&, name] {
      const std::vector<std::string> rows = DialogRows(36, 13);
      EXPECT_EQ(rows[0], "╔═[■]═════ Student Score ══════════╗");
      const std::string student = std::string("Student:    ") + name;
      // The text is padded to 32 columns; with two columns of frame and space at each side that
      // makes the dialog's width of 36.
      EXPECT_EQ(rows[2], "║ " + student + std::string(32 - student.size(), ' ') + " ║");
      // Category 1 is what NewAssignmentSlot put in the slot, and the script did not change it.
      EXPECT_EQ(rows[3], "║ Category:   Homework             ║");
      EXPECT_EQ(rows[6], "║  Score            (10 possible)  ║");
    });
    if (std::string(name) == "Baker") {
      term.Key(kbEsc);
    } else {
      Play({T(name[0] == 'A' ? "9" : "7"), K(kbEnter)});
    }
  }
  EditAssignment(host, Open, a);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).NumAssignments, 2);
  EXPECT_EQ(ClassRec.Term(1).Assignment(2).Name.Str(), "Quiz 2");
  EXPECT_EQ(ClassRec.Term(1).Assignment(2).Category, 1);
  EXPECT_EQ(Column(ClassRec, 1, 2), (std::vector<int16_t>{9, NoScore, 7}));
  // The commands are updated once for the new assignment, not once more for each score entered.
  EXPECT_EQ(host.Log, std::vector<std::string>{"UpdateCommands"});
  EXPECT_TRUE(ClassChanged);
}

// Ctrl-C ends the whole run of score dialogs at once: the student whose dialog it was and those
// after keep no score; the new assignment stays. Cole's dialog would have run out of keys.
TEST_F(DialogTest, CtrlCEndsTheRunOfScoresOfANewAssignment) {
  MakeClass(Open);
  // The 4 typed into Baker's dialog is lost, since Ctrl-C closes it without storing. The 9
  // accepted for Adams before it is kept.
  Play({T("Quiz 2"), K(kbTab), T("10"), K(kbEnter), T("9"), K(kbEnter), T("4"), K(kbCtrlC)});
  EditAssignment(host, Open, NewAssignmentSlot(ClassRec, CurrentTerm));
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).NumAssignments, 2);
  EXPECT_EQ(Column(ClassRec, 1, 2), (std::vector<int16_t>{9, NoScore, NoScore}));
  EXPECT_EQ(host.Log, std::vector<std::string>{"UpdateCommands"});
  EXPECT_TRUE(ClassChanged);
}

TEST_F(DialogTest, NewAssignmentWithEmptyPointsIsABonus) {
  MakeClass(Open);
  Play({T("Extra"), K(kbTab), K(kbDel), K(kbEnter)});
  for (int s = 0; s < 3; ++s) {
    term.Then([&] { EXPECT_EQ(DialogRows(36, 13)[6], "║  Score            (Bonus)        ║"); });
    // Enter on an empty score field stores NoScore rather than 0, so a student who was given no
    // bonus is not marked with a zero.
    term.Key(kbEnter);
  }
  EditAssignment(host, Open, NewAssignmentSlot(ClassRec, CurrentTerm));
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).Assignment(2).PointsPossible, 0);
  EXPECT_EQ(Column(ClassRec, 1, 2), (std::vector<int16_t>{NoScore, NoScore, NoScore}));
}

TEST_F(DialogTest, NewAssignmentCancelledIsNotCounted) {
  MakeClass(Open);
  Play({T("Quiz 2"), K(kbEsc)});
  // The slot was cleared before the dialog opened, but the count is raised only on OK. After Esc
  // the prepared slot therefore lies unused beyond the count.
  EditAssignment(host, Open, NewAssignmentSlot(ClassRec, CurrentTerm));
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).NumAssignments, 1);
  EXPECT_FALSE(ClassChanged);
  EXPECT_TRUE(host.Log.empty());
}

TEST_F(DialogTest, NewAssignmentWithoutStudentsAsksNoScore) {
  TClassBuilder(Open, "Algebra I");
  // With an empty roster the Enter that accepts the assignment is the last key needed; no score
  // dialog follows.
  Play({T("Quiz 1"), K(kbEnter)});
  EditAssignment(host, Open, NewAssignmentSlot(ClassRec, CurrentTerm));
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(1).NumAssignments, 1);
  EXPECT_TRUE(ClassChanged);
}

TEST_F(DialogTest, AssignmentOfSlotZeroShowsNothing) {
  MakeClass(Open);
  term.Key(kbEnter);
  // NewAssignmentSlot answers 0 for a full term, so its result can be passed straight on without a
  // test in between.
  EditAssignment(host, Open, 0);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_TRUE(host.Log.empty());
}

// The assignments of a term with five, in a class on its second term.
TClassBuilder MakeFive(TOpenClass& open) {
  // Term 2 gets scores of 10 * assignment + student, so student 2 has 32 on Test 3 and a moved
  // column can be recognised. Term 1 keeps Quiz 1 and term 3 gets Final, which gives a drop in
  // term 2 neighbours it could disturb.
  TClassBuilder build = MakeClass(open);
  open.CurrentTerm = 2;
  for (int16_t a = 1; a <= 5; ++a) {
    build.Assignment(2, "Test " + std::to_string(a), 50, 1);
    for (int16_t s = 1; s <= 3; ++s) build.Score(2, s, a, static_cast<int16_t>(10 * a + s));
  }
  build.Assignment(3, "Final", 100, 2);
  return build;
}

TEST_F(DialogTest, AssignmentListShowsTheTermsAssignmentsInOrder) {
  MakeFive(Open);
  term.Then([&] {
    const std::vector<std::string> rows = DialogRows(30, 18);
    EXPECT_EQ(rows[0], "╔═[■]═══ Assignments ════════╗");
    EXPECT_EQ(rows[2], "║     Test 1             ▲   ║");
    EXPECT_EQ(rows[6], "║     Test 5             ▒   ║");
    EXPECT_EQ(rows[7], "║                        ▒   ║");
    EXPECT_EQ(rows[14], "║      OK    ▄   Cancel  ▄   ║");
    EXPECT_EQ(Hint(), "Use cursor keys to select an assignment");
  });
  // The highlight starts on the first assignment, so one Down and Enter answer 2.
  Play({K(kbDown), K(kbEnter)});
  EXPECT_EQ(PickAssignment(Open), 2);
  ExpectScriptDone();
}

TEST(AssignmentList, AnswersTheHighlightedAssignmentOrNone) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    int16_t assignment;
  };
  // Esc answers 0 even after the highlight has moved to another assignment. Space neither answers
  // nor moves the highlight, so the Down after it goes from 1 to 2.
  const Case cases[] = {
      {"Enter", {K(kbEnter)}, 1},
      {"the last", {K(kbEnd), K(kbEnter)}, 5},
      {"Space chooses nothing", {K(kbSpace), K(kbDown), K(kbEnter)}, 2},
      {"Esc", {K(kbDown), K(kbEsc)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeFive(bench.Open);
    bench.Play(c.script);
    EXPECT_EQ(PickAssignment(bench.Open), c.assignment);
    bench.ExpectScriptDone();
  }
}

TEST_F(DialogTest, AssignmentListOfAnEmptyTermShowsNothing) {
  MakeClass(Open);
  // MakeClass puts an assignment in term 1 only, so term 2 is empty and the list has nothing to
  // show.
  CurrentTerm = 2;
  term.Key(kbEnter);
  EXPECT_EQ(PickAssignment(Open), 0);
  EXPECT_EQ(term.Pending(), 1u);
}

TEST_F(DialogTest, DropAssignmentAsksWithTwoCentredLines) {
  MakeFive(Open);
  term.Then([&] {
    ExpectDialog(30, {
                         "╔═[■]════════════════════════╗",
                         "║                            ║",
                         "║        Drop Test 2         ║",
                         "║    from the gradebook?     ║",
                         "║                            ║",
                         "║                            ║",
                         "║      Yes   ▄     No    ▄   ║",
                         "║    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ║",
                         "║                            ║",
                         "╚════════════════════════════╝",
                     });
    EXPECT_EQ(Hint(), "Press Y to drop, or N to cancel");
  });
  term.Key(kbEsc);
  ConfirmDropAssignment(host, Open, 2);
  ExpectScriptDone();
}

// Dropping the second of five moves the third to fifth, with every student's scores, up by one;
// the other terms stay as they were.
TEST(DropAssignment, OnlyYesDropsAndTheLaterOnesMoveUp) {
  struct Case {
    const char* what;
    TStep answer;
    bool dropped;
  };
  // Enter alone means No, so a drop needs a deliberate Y, with or without Alt.
  const Case cases[] = {
      {"Enter", K(kbEnter), false}, {"Y", T("y"), true},      {"Alt-Y", K(kbAltY), true},
      {"N", T("n"), false},         {"Esc", K(kbEsc), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeFive(bench.Open);
    // A full copy taken before the call, against which refused drops compare the whole record and
    // accepted ones the other terms.
    const TClassRecord before = bench.ClassRec;
    bench.Play({c.answer});
    ConfirmDropAssignment(bench.host, bench.Open, 2);
    bench.ExpectScriptDone();
    const TTermRecord& term = bench.ClassRec.Term(2);
    if (c.dropped) {
      ASSERT_EQ(term.NumAssignments, 4);
      for (int a = 2; a <= 4; ++a) {
        EXPECT_EQ(term.Assignment(a).Name.Str(), "Test " + std::to_string(a + 1));
        // Slot 2 now holds the column of Test 3: student 1 has 10 * 3 + 1 = 31 there.
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(term.Score(s, a), 10 * (a + 1) + s);
      }
      EXPECT_EQ(Column(bench.ClassRec, 2, 1), (std::vector<int16_t>{11, 12, 13}));
      for (int t : {1, 3, 4}) {
        EXPECT_EQ(std::memcmp(&before.Term(t), &bench.ClassRec.Term(t), sizeof(TTermRecord)), 0)
            << t;
      }
      EXPECT_EQ(bench.host.Log, std::vector<std::string>{"UpdateCommands"});
    } else {
      EXPECT_TRUE(bench.RecordIs(before));
      EXPECT_TRUE(bench.host.Log.empty());
    }
    EXPECT_EQ(bench.ClassChanged, c.dropped);
  }
}

TEST_F(DialogTest, DropAssignmentOfNoneShowsNothing) {
  MakeFive(Open);
  term.Type("y");
  // PickAssignment answers 0 when it is cancelled or the term is empty, so its result can be
  // handed on directly. The waiting y would have confirmed a drop had the question appeared.
  ConfirmDropAssignment(host, Open, 0);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_EQ(ClassRec.Term(2).NumAssignments, 5);
}

}  // namespace
