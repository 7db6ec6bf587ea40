/*
 * Drives the grade sheet window on a headless application and reads the result off the screen
 * cells. A test builds the class, queues keys, text, clicks and resizes with the checks between
 * them, and then calls Play, which creates the window and runs the queue in order. Nothing queued
 * happens before Play, so the checks see the state at their place in the script. The last tests
 * need no script: they create the window directly and ask its panes for their text.
 */
#include "sheet/grade_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/biology_class.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "support/screen_bench.h"
#include "support/stepped_clock.h"
#include "ui/app_fixture.h"
#include "ui/desktop.h"
#include "ui/keys.h"
#include "ui/palette.h"

namespace {

// Screen places of the grade sheet, which fills the desktop from row 1.
constexpr TPoint StudentLine{3, 3};
constexpr TPoint ScoreRows{3, 7};
// One leading blank, 35 cells of text and the dividing line.
constexpr int ScoreColumnWidth = 37;

// The grade sheet of the test's class on a headless application; a test scripts keys and looks,
// then plays the script.
class GradeSheetTest : public testing::Test,
                       public TScreenBench,
                       protected TOwnClass,
                       public TClassUnderTest {
 protected:
  // Bases are built in the order they are listed, so TOwnClass has to stay ahead of
  // TClassUnderTest, which is handed Owned here.
  GradeSheetTest() : TClassUnderTest(Owned) {}

  // The desktop takes ownership of the window and sheet only points to it. Since sheet is null
  // until this call, a test may use it only inside a queued check.
  void Play() {
    sheet = app.DeskTop()->Insert(
        std::make_unique<TGradeSheetWindow>(app.DeskTop()->GetExtent(), Open));
    app.Run();
  }

  // Palette entries count from 1 and the string from 0, so Entry(8) reads index 7. The cast keeps
  // attributes above 127 from turning negative where char is signed.
  uint8_t Entry(int entry) const {
    return static_cast<uint8_t>(StandardAppPalette(AppPalette)[entry - 1]);
  }

  // The name the score pane's highlight bar stands on, or "" when no bar shows.
  std::string HighlightedScore() const {
    // Looks through the 15 rows and two columns that an 80 x 25 screen shows. In a larger window a
    // bar further down would not be found; the test at 120 x 40 looks for A31, which tops the
    // second column.
    for (int y = ScoreRows.y; y < ScoreRows.y + 15; ++y) {
      for (int col = 0; col < 2; ++col) {
        const int x = ScoreRows.x + col * ScoreColumnWidth + 1;
        if (term.AttrAt(x, y) == Entry(14)) return CellsAt({x, y}, 3);
      }
    }
    return "";
  }

  std::string FirstShownScore() const { return CellsAt({ScoreRows.x + 1, 7}, 3); }
  std::string ShownStudent() const { return CellsAt({StudentLine.x + 1, 3}, 3); }

  // The screen comes from a base class and therefore exists before this member is built on it.
  TTestApp app{term};
  TGradeSheetWindow* sheet = nullptr;
};

TEST_F(GradeSheetTest, ShowsTheTitleOneStudentAndTheTermsScoresAtTheirPlaces) {
  BuildBiology(Open);
  term.Then([&] {
    EXPECT_TRUE(ShowsAt(term.Screen(), {0, 1},
                        {"╔═══════════════════════════ Biology (2nd Quarter) "
                         "════════════════════════════╗"}));
    // The bonus adds to the score but not to the points possible: 92 + 10 + 9 + 3 is 114 of 120,
    // or 95%.
    EXPECT_TRUE(ShowsAt(term.Screen(), StudentLine, {" Abel, Ann             95%  A  "}));
    // The student bar's thumb stands on the first of two students.
    EXPECT_TRUE(ShowsAt(term.Screen(), {1, 5}, {"◄■▒▒▒"}));
    EXPECT_TRUE(ShowsAt(term.Screen(), {77, 5}, {"▒►║"}));
    EXPECT_TRUE(
        ShowsAt(term.Screen(), ScoreRows,
                {" Chapter 1 test        92/100   92% │", " Worksheet 1           10/ 10  100% │",
                 " Worksheet 2            9/ 10   90% │", " Extra credit           3 bonus     │",
                 "                                    │"}));
    // The score bar lies on the bottom line of the frame.
    EXPECT_TRUE(ShowsAt(term.Screen(), {0, 23}, {"╚◄■▒"}));
  });
  term.Key(kbDown);
  term.Then([&] {
    // The missing Worksheet 1 counts as nothing earned: 71 + 10 is 81 of 120, and 67.5 is cut to
    // 67%.
    EXPECT_TRUE(ShowsAt(term.Screen(), StudentLine, {" Brook, Ben            67%  D+ "}));
    EXPECT_TRUE(ShowsAt(
        term.Screen(), ScoreRows,
        {" Chapter 1 test        71/100   71% │", " Worksheet 1             / 10       │",
         " Worksheet 2           10/ 10  100% │", " Extra credit             bonus     │"}));
  });
  Play();
}

TEST_F(GradeSheetTest, AllTextInTheWindowColourAndTheBarOnlyInTheSelectedScorePane) {
  BuildBiology(Open);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(StudentLine.x + 1, StudentLine.y), Entry(8));
    EXPECT_EQ(term.AttrAt(ScoreRows.x + 1, ScoreRows.y), Entry(8));
    EXPECT_EQ(HighlightedScore(), "");
    // The help context tells which pane has the focus: 1047 for the student pane and 1048 for the
    // score pane.
    EXPECT_EQ(app.TopView()->GetHelpCtx(), 1047);
  });
  term.Key(kbTab);
  term.Then([&] {
    EXPECT_EQ(HighlightedScore(), "Cha");
    EXPECT_EQ(term.AttrAt(StudentLine.x + 1, StudentLine.y), Entry(8));
    EXPECT_EQ(app.TopView()->GetHelpCtx(), 1048);
  });
  term.Key(kbTab);
  term.Then([&] { EXPECT_EQ(HighlightedScore(), ""); });
  term.Key(kbTab);
  term.Key(kbShiftTab);
  term.Then([&] { EXPECT_EQ(app.TopView()->GetHelpCtx(), 1047); });
  Play();
}

struct KeyStep {
  uint16_t Key;
  const char* Shown;  // the first three letters of what the pane shows or highlights after it
};

TEST_F(GradeSheetTest, StudentPaneKeysMoveByOneByFiveAndToTheEndsAndTakeEveryKey) {
  TClassBuilder b(Open, "Keys");
  // Adding 100 and dropping the first digit pads the number, so 1 becomes "S01" and 12 becomes
  // "S12".
  for (int s = 1; s <= 12; ++s) b.Student("S" + std::to_string(100 + s).substr(1));
  // With an assignment in the term Tab could leave this pane, so the last step shows that
  // Shift+Tab stays by its own rule.
  b.Assignment(1, "Essay", 10, 1);
  // Each step starts where the one before it ended. Moves stop at the ends instead of wrapping: a
  // page down from S11 gives S12, and a page up from there gives S07.
  const KeyStep steps[] = {
      {kbDown, "S02"}, {kbRight, "S03"},    {kbUp, "S02"},    {kbLeft, "S01"},     {kbLeft, "S01"},
      {kbPgDn, "S06"}, {kbPgDn, "S11"},     {kbPgDn, "S12"},  {kbDown, "S12"},     {kbPgUp, "S07"},
      {kbHome, "S01"}, {kbEnd, "S12"},      {kbEnter, "S12"}, {kbCtrlPgUp, "S12"}, {'x', "S12"},
      {kbEsc, "S12"},  {kbShiftTab, "S12"},
  };
  for (const KeyStep& step : steps) {
    term.Key(step.Key);
    // The step is captured by value because the check runs in Play, after the loop variable is
    // gone.
    term.Then([&, step] {
      EXPECT_EQ(ShownStudent(), step.Shown) << "after key " << std::hex << step.Key;
      // The key stopped at the pane: nothing reached the application.
      EXPECT_TRUE(app.commands.empty());
      EXPECT_EQ(app.TopView()->GetHelpCtx(), 1047);
    });
  }
  Play();
}

TEST_F(GradeSheetTest, LettersFindAStudentInTheStudentPaneAndAnAssignmentInTheScorePane) {
  TSteppedClock clock;
  TClassBuilder b(Open, "Names");
  for (const char* name : {"Abbott", "Brennan", "Okafor", "Olsen", "Sato"}) b.Student(name);
  for (const char* name : {"Quiz 1", "Homework 1", "Quiz 2"}) b.Assignment(1, name, 10, 1);
  b.Score(1, 4, 3, 7);
  term.Type("ol");
  term.Then([&] {
    EXPECT_EQ(ShownStudent(), "Ols");
    // The scores are the new student's.
    EXPECT_TRUE(ShowsAt(term.Screen(), {ScoreRows.x, ScoreRows.y + 2},
                        {" Quiz 2                 7/ 10   70% │"}));
    // Letters typed close together form one prefix, so "ol" passes Okafor and finds Olsen. The
    // pause has to be queued here, between the keys, so that the next "s" starts a new search and
    // finds Sato.
    clock.Advance(1000);
  });
  term.Type("s");
  term.Then([&] { EXPECT_EQ(ShownStudent(), "Sat"); });
  term.Key(kbTab);
  term.Type("q");
  term.Then([&] {
    EXPECT_EQ(HighlightedScore(), "Qui");
    // Focused counts from 0, so this is Quiz 2: the search starts after the highlighted Quiz 1.
    // The three letters on the screen could not tell the two apart.
    EXPECT_EQ(sheet->ScorePane().Focused(), 2);
    clock.Advance(1000);
  });
  term.Type("h");
  term.Then([&] {
    EXPECT_EQ(sheet->ScorePane().Focused(), 1);
    EXPECT_TRUE(app.commands.empty());
  });
  Play();
}

TEST_F(GradeSheetTest, TabStaysInTheStudentPaneWhileTheTermHasNoAssignments) {
  TClassBuilder b(Open, "Empty term");
  b.Student("Ann");
  term.Key(kbTab);
  term.Then([&] {
    EXPECT_EQ(app.TopView()->GetHelpCtx(), 1047);
    EXPECT_TRUE(ShowsAt(term.Screen(), StudentLine, {" Ann                   --   -- "}));
    EXPECT_TRUE(ShowsAt(term.Screen(), ScoreRows, {"                                    │"}));
  });
  Play();
}

TEST_F(GradeSheetTest, ScorePaneMovesByRowsColumnsAndPagesAndScrollsByWholeColumns) {
  TClassBuilder b(Open, "Forty");
  b.Student("Ann");
  for (int a = 1; a <= 40; ++a) {
    b.Assignment(1, "A" + std::to_string(100 + a).substr(1), 10, 1);
  }
  term.Key(kbTab);
  term.Then([&] {
    // Items run down the first column of 15 and go on at the top of the second.
    EXPECT_TRUE(ShowsAt(term.Screen(), ScoreRows,
                        {" A01                     / 10       │"
                         " A16                     / 10       "}));
    EXPECT_TRUE(ShowsAt(term.Screen(), {ScoreRows.x, ScoreRows.y + 14},
                        {" A15                     / 10       │"
                         " A30                     / 10       "}));
  });
  // Left and right move by a column of 15 and the page keys by the 30 that show, both held within
  // the list: A31 plus a page stops at A40. Home goes to the first item in view, not of the term,
  // so after A32 has scrolled the pane it gives A16.
  const KeyStep steps[] = {
      {kbDown, "A02"}, {kbRight, "A17"}, {kbRight, "A32"},    {kbEnd, "A40"},
      {kbHome, "A16"}, {kbLeft, "A01"},  {kbPgDn, "A31"},     {kbPgDn, "A40"},
      {kbPgUp, "A10"}, {kbUp, "A09"},    {kbCtrlPgDn, "A09"},
  };
  // What the first cell of the pane shows after each key: scrolling goes by 15.
  const char* firstShown[] = {"A01", "A01", "A16", "A16", "A16", "A01",
                              "A16", "A16", "A01", "A01", "A01"};
  for (size_t i = 0; i < std::size(steps); ++i) {
    term.Key(steps[i].Key);
    term.Then([&, i, step = steps[i]] {
      EXPECT_EQ(HighlightedScore(), step.Shown) << "step " << i;
      EXPECT_EQ(FirstShownScore(), firstShown[i]) << "step " << i;
    });
  }
  Play();
}

// A larger window gives the score pane every row more and a column more for each 37 columns more:
// at 120 x 40 a whole term of 60 shows in columns of 30 rows, and the steps follow the shape.
TEST_F(GradeSheetTest, ALargerWindowShowsMoreScoresInColumnsOfTheirOwnWidth) {
  TClassBuilder b(Open, "Sixty");
  b.Student("Ann");
  for (int a = 1; a <= MaxAssignments; ++a) {
    b.Assignment(1, "A" + std::to_string(100 + a).substr(1), 10, 1);
  }
  term.Resize({120, 40});
  term.Then([&] {
    const std::string row = term.RowText(ScoreRows.y);
    // RowText gives the screen's one-byte characters, in which \xB3 is the dividing line that
    // ShowsAt takes as UTF-8.
    EXPECT_EQ(row.substr(ScoreRows.x, 2 * ScoreColumnWidth),
              " A01                     / 10       \xB3 A31                     / 10       \xB3")
        << ScreenPicture(term.Screen());
    EXPECT_EQ(term.RowText(ScoreRows.y + 29).substr(ScoreRows.x, 4), " A30");
    EXPECT_EQ(term.RowText(ScoreRows.y + 29).substr(ScoreRows.x + ScoreColumnWidth, 4), " A60");
    // The row under the pane stays empty above the bottom frame, which holds the score bar.
    EXPECT_EQ(term.RowText(ScoreRows.y + 30).substr(1, 118), std::string(118, ' '));
    EXPECT_TRUE(ShowsAt(term.Screen(), {0, 38}, {"╚◄■▒"})) << ScreenPicture(term.Screen());
    EXPECT_TRUE(ShowsAt(term.Screen(), {117, 38}, {"▒►╝"}));
    // The student bar reaches across the wider window.
    EXPECT_TRUE(ShowsAt(term.Screen(), {117, 5}, {"▒►║"}));
  });
  term.Key(kbTab);
  term.Key(kbRight);
  // A column now holds 30 rows, so one step to the right leads from A01 to A31.
  term.Then([&] { EXPECT_EQ(HighlightedScore(), "A31"); });
  term.Resize({80, 25});
  term.Then([&] {
    // Back at 15 rows a column, A31 tops the third column, so the pane has to scroll to keep the
    // highlight in view.
    EXPECT_EQ(HighlightedScore(), "A31");
    EXPECT_TRUE(ShowsAt(term.Screen(), {0, 23}, {"╚◄"})) << ScreenPicture(term.Screen());
    EXPECT_TRUE(ShowsAt(term.Screen(), {77, 23}, {"▒►╝"}));
  });
  Play();
}

TEST_F(GradeSheetTest, EnterOpensTheScoreDialogAndTheSheetShowsTheNewScoreAtOnce) {
  BuildBiology(Open);
  // Cleared after the class is built, so that a true value later can only come from the script.
  ClassChanged = false;
  term.Key(kbTab);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(ShowsAt(term.Screen(), {24, 8}, {"Student:    Abel, Ann"}));
    EXPECT_TRUE(ShowsAt(term.Screen(), {24, 10}, {"Assignment: Worksheet 1"}));
  });
  term.Type("5");
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(term.Find("Student Score"), (TPoint{-1, -1}));
    EXPECT_TRUE(ShowsAt(term.Screen(), {ScoreRows.x, ScoreRows.y + 1},
                        {" Worksheet 1            5/ 10   50% │"}));
    // 92 + 5 + 9 + 3 of 120.
    EXPECT_TRUE(ShowsAt(term.Screen(), StudentLine, {" Abel, Ann             90%  A- "}));
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ClassRec.Term(2).Score(1, 2), 5);
  });
  // Esc leaves the score as it is.
  term.Key(kbEnter);
  term.Type("9");
  term.Key(kbEsc);
  term.Then([&] { EXPECT_EQ(ClassRec.Term(2).Score(1, 2), 5); });
  Play();
}

// Every student's score opens, the last one's and the last assignment's too.
TEST_F(GradeSheetTest, EnterOpensTheLastStudentsScoreOnTheLastAssignment) {
  BuildBiology(Open);
  term.Key(kbEnd);
  term.Key(kbTab);
  term.Key(kbEnd);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(ShowsAt(term.Screen(), {24, 8}, {"Student:    Brook, Ben"}))
        << ScreenPicture(term.Screen());
    EXPECT_TRUE(ShowsAt(term.Screen(), {24, 10}, {"Assignment: Extra credit"}));
  });
  term.Type("4");
  term.Key(kbEnter);
  // Brook had no score for the bonus, so this entry is a new one and not a change.
  term.Then([&] { EXPECT_EQ(ClassRec.Term(2).Score(2, 4), 4); });
  Play();
}

TEST_F(GradeSheetTest, EnterOpensNothingWithoutAStudentOrAnAssignment) {
  TClassBuilder b(Open, "Nobody");
  b.Assignment(1, "Quiz", 10, 1);
  ClassChanged = false;
  term.Key(kbTab);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(term.Find("Student Score"), (TPoint{-1, -1}));
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

TEST_F(GradeSheetTest, ClickingTheBarsMovesTheHighlightAndFocusesThePane) {
  BuildBiology(Open);
  // The right arrow of the student bar, then the score bar's right arrow (a column of 15 on).
  term.Click({78, 5});
  term.Then([&] { EXPECT_EQ(ShownStudent(), "Bro"); });
  term.Click({78, 23});
  term.Then([&] {
    EXPECT_EQ(app.TopView()->GetHelpCtx(), 1048);
    // A step of 15 from the first item would pass the end of the four, so the highlight stops at
    // the last.
    EXPECT_EQ(HighlightedScore(), "Ext");
  });
  Play();
}

TEST_F(GradeSheetTest, RefreshKeepsAHighlightStillInRangeAndElseGoesBackToTheFirst) {
  BuildBiology(Open);
  term.Key(kbEnd);
  term.Then([&] {
    ClassRec.NumStudents = 3;
    ClassRec.StudentName(3) = "Cole, Cy";
    sheet->Refresh();
    // Refresh follows a change made straight in the record; Update then draws it, so that the
    // check reads new cells.
    app.Update();
    EXPECT_EQ(ShownStudent(), "Bro");
    ClassRec.NumStudents = 1;
    sheet->Refresh();
    app.Update();
    EXPECT_EQ(ShownStudent(), "Abe");
  });
  Play();
}

TEST_F(GradeSheetTest, TheMessageLineShowsAtOnceAndCutsWhatPassesItsRightEdge) {
  BuildBiology(Open);
  term.Then([&] {
    // The message area is 36 cells wide and starts with a blank, so 35 of these 37 characters fit
    // and the last two N are cut.
    sheet->SetMessage("Saving " + std::string(30, 'N'));
    // Shown before the loop draws again, as a long save needs.
    EXPECT_TRUE(ShowsAt(term.Screen(), {40, 3}, {" Saving " + std::string(28, 'N') + "   ║"}));
    sheet->SetMessage("");
    EXPECT_TRUE(ShowsAt(term.Screen(), {40, 3}, {std::string(36, ' ') + "   ║"}));
  });
  Play();
}

TEST_F(GradeSheetTest, RetitleAndFirstScoreFollowTheTerm) {
  BuildBiology(Open);
  term.Key(kbTab);
  term.Key(kbDown);
  term.Then([&] {
    CurrentTerm = 3;
    ClassRec.Term(3).NumAssignments = 0;
    sheet->Retitle();
    sheet->ScorePane().FocusItem(0);
    sheet->Refresh();
    app.Update();
    EXPECT_NE(term.Find("Biology (3rd Quarter)"), (TPoint{-1, -1}));
    EXPECT_EQ(term.Find("Biology (2nd Quarter)"), (TPoint{-1, -1}));
    CurrentTerm = 2;
    sheet->Refresh();
    app.Update();
    // The bar shows again without another Tab, so the score pane kept the focus while the term was
    // empty.
    EXPECT_EQ(HighlightedScore(), "Cha");
  });
  Play();
}

struct ScoreLineCase {
  int16_t Points;
  int16_t Score;
  const char* Line;
};

// The score line of one assignment for the highlighted student: score, points possible, and
// the truncated percentage only when both are there.
class ScorePaneText : public testing::Test, protected TOwnClass, public TClassUnderTest {
 protected:
  ScorePaneText() : TClassUnderTest(Owned) {}
};

TEST_F(ScorePaneText, ScorePointsAndPercentage) {
  // Percentages are cut, not rounded: 7 of 8 is 87.5 and shows 87%. A score of 0 gives 0%, while
  // NoScore gives no percentage at all. In the last case the points "  1" and the five digits of
  // 20000% fill their fields and meet without a gap.
  const ScoreLineCase cases[] = {
      {8, 7, "Quiz                   7/  8   87%"},
      {3, 2, "Quiz                   2/  3   66%"},
      {10, NoScore, "Quiz                    / 10"},
      {0, 5, "Quiz                   5 bonus"},
      {0, NoScore, "Quiz                     bonus"},
      {150, 0, "Quiz                   0/150    0%"},
      {20, 25, "Quiz                  25/ 20  125%"},
      {1, 200, "Quiz                 200/  120000%"},
  };
  for (const ScoreLineCase& c : cases) {
    // The class has to start afresh in each round, because the check below reads item 0, the first
    // assignment.
    TClassBuilder b(Open, "Lines");
    const int16_t s = b.Student("Ann");
    const int16_t a = b.Assignment(1, "Quiz", c.Points, 1);
    b.Score(1, s, a, c.Score);
    const TGradeSheetWindow sheet(TRect(0, 0, 80, 23), Open);
    EXPECT_EQ(sheet.ScorePane().GetText(0, 35), c.Line) << c.Points << " " << c.Score;
  }
}

TEST_F(ScorePaneText, NoStudentsMeansNoScores) {
  TClassBuilder b(Open, "Nobody");
  b.Assignment(1, "Quiz", 10, 1);
  const TGradeSheetWindow sheet(TRect(0, 0, 80, 23), Open);
  // Without a student the line looks just like that of a student who has no score yet.
  EXPECT_EQ(sheet.ScorePane().GetText(0, 35), "Quiz                    / 10");
  EXPECT_EQ(sheet.StudentPane().GetText(0, 30), "");
}

}  // namespace
