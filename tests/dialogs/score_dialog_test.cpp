/*
 * Scripts one student's score dialog through a simulated terminal and checks its picture, the
 * value it stores and whether the class counts as changed. EditScore runs until the dialog closes,
 * so keys and checks are queued first: term.Then places a check between two keys, to run while the
 * dialog is open. A script must therefore end with a key that closes the dialog. The tests with a
 * table build a new bench for each case, so no score or changed flag carries over.
 */
#include "dialogs/score_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/class_builder.h"
#include "ui/input_line.h"

namespace {

// Baker, Ann and Cole in term 2; assignment 1 is "Quiz 1" of the Tests category.
void MakeClass(TOpenClass& open, int16_t pointsPossible, int16_t cell) {
  TClassBuilder build(open, "Algebra I");
  build.Category(1, "Homework", 20).Category(2, "Tests", 80);
  build.Student("Baker, Ann");
  build.Student("Cole");
  build.Assignment(2, "Quiz 1", pointsPossible, 2);
  build.Score(2, 1, 1, cell);
  // EditScore gets a student and an assignment but no term, so the current term must be the one
  // that holds Quiz 1.
  open.CurrentTerm = 2;
}

TEST_F(DialogTest, ScoreDialogNamesTheStudentCategoryAndAssignment) {
  MakeClass(Open, 25, NoScore);
  term.Then([&] {
    ExpectDialog(36, {
                         "╔═[■]═════ Student Score ══════════╗",
                         "║                                  ║",
                         "║ Student:    Baker, Ann           ║",
                         "║ Category:   Tests                ║",
                         "║ Assignment: Quiz 1               ║",
                         "║                                  ║",
                         "║  Score            (25 possible)  ║",
                         "║                                  ║",
                         "║                                  ║",
                         "║        OK    ▄     Cancel  ▄     ║",
                         "║      ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ║",
                         "║                                  ║",
                         "╚══════════════════════════════════╝",
                     });
    EXPECT_EQ(Hint(), "Enter a score for this student");
  });
  // Queued after the check, so the dialog is still open when its picture is compared.
  term.Key(kbEsc);
  EditScore(Open, 1, 1);
  ExpectScriptDone();
}

TEST(ScoreDialog, SaysWhatTheAssignmentIsWorthAndShowsTheScoreSelected) {
  struct Case {
    int16_t points;
    int16_t cell;
    std::string row;
  };
  // Zero points possible reads as Bonus. An earned 0 is shown as a digit, while NoScore leaves the
  // field blank.
  const Case cases[] = {
      {0, NoScore, "║  Score            (Bonus)        ║"},
      {150, 0, "║  Score   0        (150 possible) ║"},
      {200, 185, "║  Score   185      (200 possible) ║"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TDialogsBench bench;
    MakeClass(bench.Open, c.points, c.cell);
    bench.term.Then([&] {
      EXPECT_EQ(bench.DialogRows(36, 13)[6], c.row);
      auto* line = dynamic_cast<TInputLine*>(bench.Focused());
      // A failed ASSERT leaves only this lambda, so the Esc queued below still closes the dialog.
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->SelStart(), 0);
      // The whole text is selected, 0 to 3 for "185", so the first typed digit replaces the old
      // score.
      EXPECT_EQ(line->SelEnd(), static_cast<int>(line->Text().size()));
    });
    bench.term.Key(kbEsc);
    EditScore(bench.Open, 1, 1);
  }
}

TEST(ScoreDialog, OkStoresTheScoreOrNoScore) {
  struct Case {
    const char* what;
    int16_t points;
    int16_t before;
    std::vector<TStep> script;
    int16_t after;
    bool changed;
  };
  // The limit is a fixed 200, not the points possible: 25 out of 20 is stored. OK marks the class
  // changed even when the value stays 15 or stays NoScore; only the cancelled case leaves the flag
  // unset.
  const Case cases[] = {
      {"no score confirmed empty", 25, NoScore, {K(kbEnter)}, NoScore, true},
      {"an earned zero", 25, NoScore, {T("0"), K(kbEnter)}, 0, true},
      {"above the points possible", 20, NoScore, {T("25"), K(kbEnter)}, 25, true},
      {"the limit", 25, NoScore, {T("200"), K(kbEnter)}, 200, true},
      {"typing replaces the score", 25, 15, {T("18"), K(kbEnter)}, 18, true},
      {"unchanged", 25, 15, {K(kbEnter)}, 15, true},
      {"cleared", 25, 15, {K(kbDel), K(kbEnter)}, NoScore, true},
      {"a bonus assignment", 0, NoScore, {T("5"), K(kbEnter)}, 5, true},
      {"cancelled", 25, 15, {T("18"), K(kbEsc)}, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeClass(bench.Open, c.points, c.before);
    bench.Play(c.script);
    EditScore(bench.Open, 1, 1);
    bench.ExpectScriptDone();
    EXPECT_EQ(bench.ClassRec.Term(2).Score(1, 1), c.after);
    // Cole's cell must stay empty, which shows that the score went to the chosen student alone.
    EXPECT_EQ(bench.ClassRec.Term(2).Score(2, 1), NoScore);
    EXPECT_EQ(bench.ClassChanged, c.changed);
  }
}

// Ctrl-C ends a run of score dialogs; the dialog of one score has no run to end.
TEST_F(DialogTest, CtrlCEndsOnlyARunOfScoreDialogs) {
  MakeClass(Open, 25, NoScore);
  // One script feeds both dialogs. The first ignores Ctrl-C and stores 12 on Enter; the second
  // takes "13", and Ctrl-C closes it without storing.
  Play({T("12"), K(kbCtrlC), K(kbEnter), T("13"), K(kbCtrlC)});
  EditScore(Open, 1, 1);
  EXPECT_EQ(ClassRec.Term(2).Score(1, 1), 12);
  EXPECT_FALSE(EditScoreInRun(Open, 2, 1));
  EXPECT_EQ(ClassRec.Term(2).Score(2, 1), NoScore);
  ExpectScriptDone();
}

TEST_F(DialogTest, ScoreDialogRefusesAScoreAbove200) {
  MakeClass(Open, 25, 15);
  Play({T("201"), K(kbEnter)});
  term.Then([&] {
    EXPECT_NE(term.Find("Points cannot exceed 200"), (TPoint{-1, -1})) << Screen();
  });
  // The first Enter closes the message box. The refused 201 is then selected, so "20" replaces it;
  // appended, it would give 20120 and be refused again.
  Play({K(kbEnter), T("20"), K(kbEnter)});
  EditScore(Open, 1, 1);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.Term(2).Score(1, 1), 20);
}

TEST_F(DialogTest, ScoreDialogOfNoStudentOrAssignmentShowsNothing) {
  MakeClass(Open, 25, 15);
  term.Type("9");
  term.Key(kbEnter);
  EditScore(Open, 0, 1);
  EditScore(Open, 1, 0);
  // Both keys are still waiting, so neither call opened a dialog that would have read them.
  EXPECT_EQ(term.Pending(), 2u);
  EXPECT_EQ(ClassRec.Term(2).Score(1, 1), 15);
  EXPECT_FALSE(ClassChanged);
}

}  // namespace
