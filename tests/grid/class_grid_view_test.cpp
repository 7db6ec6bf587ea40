#include "grid/class_grid_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_builder.h"
#include "fixtures/full_class.h"
#include "grid_fixture.h"
#include "support/key_script.h"
#include "terminal/cell_colours.h"
#include "ui/keys.h"
#include "ui/scroll_bar.h"

namespace {

std::string Blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

TEST_F(ClassGridTest, ShowsNamesGradesScoresHeadersAndMeansAtTheirPlaces) {
  BuildBiology(Open);
  term.Then([&] {
    EXPECT_TRUE(Shows({0, 1}, {"╔═══════════════════════════ Biology (2nd Quarter) "
                               "════════════════════════════╗"}));
    EXPECT_TRUE(Shows({0, GridMessageRow},
                      {"║ Chapter 1 test" + Blanks(63) + "▲",
                       "║ Student               Term    │ Chap Work Work Extr" + Blanks(26) + "■",
                       "║                       grade   │ 100   10   10 bonus" + Blanks(26) + "▒",
                       "║ Abel, Ann             95%  A  │  92   10    9    3 " + Blanks(26) + "▒",
                       "║ Brook, Ben            67%  D+ │  71   --   10   -- " + Blanks(26) + "▒",
                       "║" + Blanks(31) + "│" + Blanks(46) + "▒"}));
    // Term means of 95 and 67; the test's 163 of 200, 81.5% as the statistics give it and so
    // 82% to the whole; one worksheet's 10 of 10, the other's 19 of 20; the bonus's one score
    // of 3.
    EXPECT_TRUE(Shows(
        {0, GridMeanRow},
        {"║ Class mean            81%     │  82% 100%  95%   3 " + Blanks(26) + "▼", "╚◄■▒▒▒"}));
    EXPECT_TRUE(Shows({76, GridMeanRow + 1}, {"▒▒►╝"}));
  });
  Play();
}

// A tenth of the class's cells: one assignment's column in a class of three, each kind of cell
// the grid tells apart.
struct TMarkCase {
  const char* What;
  int16_t Points;
  int16_t Saved;  // the score the class file holds
  int16_t Now;
  int Entry;  // of the application palette
};

const TMarkCase Marks[] = {
    {"a score as saved", 10, 5, 5, 8},
    {"a missing score", 10, NoScore, NoScore, 8},
    {"a score above the points possible", 10, 12, 12, 72},
    {"a changed score", 10, 5, 7, 73},
    {"a cleared score", 10, 5, NoScore, 73},
    {"a changed score above the points possible", 10, 3, 15, 74},
    {"a bonus score, which has no points possible to pass", 0, 3, 3, 8},
};

struct TModeCase {
  uint16_t Video;
  TColourDepth Depths[2];  // what the terminals of this mode show
};

void PrintTo(const TModeCase& c, std::ostream* os) {
  *os << "video palette " << c.Video;
}

class GridMarks : public ::testing::TestWithParam<TModeCase>, public TGridBench {
 protected:
  GridMarks() : TGridBench(GetParam().Video) {}
};

TEST_P(GridMarks, EachKindOfScoreHasItsOwnLookInEveryMode) {
  TClassBuilder b(Open, "Marks");
  b.Student("Ann");
  for (const TMarkCase& mark : Marks) {
    const int16_t a = b.Assignment(1, mark.What, mark.Points, 1);
    b.Score(1, 1, a, mark.Saved);
  }
  b.Assignment(1, "Current", 10, 1);
  Open.SavedRecord = ClassRec;
  for (size_t i = 0; i < std::size(Marks); ++i) {
    ClassRec.Term(1).Score(1, static_cast<int16_t>(i + 1)) = Marks[i].Now;
  }
  term.Then([&] {
    std::vector<uint8_t> looks;
    for (size_t i = 0; i < std::size(Marks); ++i) {
      const TPoint at = GridCell(0, static_cast<int>(i));
      EXPECT_EQ(term.AttrAt(at.x + 2, at.y), GradeEntry(Marks[i].Entry)) << Marks[i].What;
      looks.push_back(term.AttrAt(at.x + 2, at.y));
    }
    // The missing score is marked by what stands in its cell.
    EXPECT_EQ(CellText(GridCell(0, 1)), "  -- ");
    const TPoint current = GridCell(0, static_cast<int>(std::size(Marks)));
    EXPECT_EQ(term.AttrAt(current.x + 2, current.y), GradeEntry(14));
    // Monochrome puts the list markers round the current cell as well.
    EXPECT_EQ(CellText(current), GetParam().Video == apMonochrome ? "► --◄" : "  -- ");
    looks.push_back(term.AttrAt(current.x + 2, current.y));
    const std::vector<uint8_t> kinds = {looks[0], looks[2], looks[3], looks[5], looks.back()};
    for (const TColourDepth depth : GetParam().Depths) {
      for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i + 1; j < kinds.size(); ++j) {
          EXPECT_NE(LookOf(kinds[i], depth), LookOf(kinds[j], depth))
              << "kinds " << i << " and " << j << " at depth " << static_cast<int>(depth);
        }
      }
    }
  });
  Play(1, static_cast<int16_t>(std::size(Marks) + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GridMarks,
    testing::Values(TModeCase{apColor, {TColourDepth::Sixteen, TColourDepth::Eight}},
                    TModeCase{apBlackWhite, {TColourDepth::Sixteen, TColourDepth::Eight}},
                    TModeCase{apMonochrome, {TColourDepth::None, TColourDepth::None}}));

// Thirty students S01.. by twenty assignments A01..: more than one screen either way.
void BuildThirtyByTwenty(TOpenClass& open) {
  TClassBuilder b(open, "Big");
  for (int s = 1; s <= 30; ++s) b.Student("S" + std::to_string(100 + s).substr(1));
  for (int a = 1; a <= 20; ++a) b.Assignment(1, "A" + std::to_string(100 + a).substr(1), 10, 1);
}

struct TMoveStep {
  uint16_t Key;
  int Student, Assignment;     // current after the key
  int TopStudent, LeftColumn;  // the first shown, counted from 1
};

// The highlighted cell stands where the grid says, under its assignment's header and beside its
// student's name.
void ExpectCurrentShown(const TGridBench& bench, int student, int assignment) {
  const TClassGridView& grid = bench.Grid();
  const TPoint at =
      GridCell(student - 1 - grid.TopStudent(), assignment - 1 - grid.LeftAssignment());
  EXPECT_EQ(bench.term.AttrAt(at.x + 2, at.y), GradeEntry(14));
  const std::string s = "S" + std::to_string(100 + student).substr(1);
  const std::string a = "A" + std::to_string(100 + assignment).substr(1);
  EXPECT_EQ(CellsText(bench.term.Screen(), 2, at.y, 3), s);
  EXPECT_EQ(CellsText(bench.term.Screen(), at.x + 1, GridNameRow, 3), a);
}

TEST_F(ClassGridTest, KeysMoveTheCurrentCellAndTheGridScrollsToKeepItInView) {
  BuildThirtyByTwenty(Open);
  const TMoveStep steps[] = {
      {kbDown, 2, 1, 1, 1},      {kbRight, 2, 2, 1, 1},      {kbEnd, 2, 20, 1, 12},
      {kbLeft, 2, 19, 1, 12},    {kbHome, 2, 1, 1, 1},       {kbLeft, 2, 1, 1, 1},
      {kbPgDn, 19, 1, 3, 1},     {kbPgDn, 30, 1, 14, 1},     {kbDown, 30, 1, 14, 1},
      {kbPgUp, 13, 1, 13, 1},    {kbCtrlHome, 1, 1, 1, 1},   {kbUp, 1, 1, 1, 1},
      {kbCtrlEnd, 30, 1, 14, 1}, {kbTab, 30, 2, 14, 1},      {kbShiftTab, 30, 1, 14, 1},
      {kbEnter, 30, 1, 14, 1},   {kbCtrlPgUp, 30, 1, 14, 1}, {kbCtrlPgDn, 30, 1, 14, 1},
      {kbCtrlE, 29, 1, 14, 1},   {kbCtrlD, 29, 2, 14, 1},
  };
  for (const TMoveStep& step : steps) {
    term.Key(step.Key);
    term.Then([&, step] {
      SCOPED_TRACE("after key " + std::to_string(step.Key));
      EXPECT_EQ(Grid().Student(), step.Student);
      EXPECT_EQ(Grid().Assignment(), step.Assignment);
      EXPECT_EQ(Grid().TopStudent() + 1, step.TopStudent);
      EXPECT_EQ(Grid().LeftAssignment() + 1, step.LeftColumn);
      ExpectCurrentShown(*this, step.Student, step.Assignment);
      // The keys are the grid's: none reached the application as a command.
      EXPECT_TRUE(app.commands.empty());
    });
  }
  Play();
}

struct TEntryCase {
  const char* What;
  std::vector<TStep> Keys;
  std::vector<int16_t> Column;  // the first assignment's scores of the three students after it
  int Student;                  // current after the keys
  bool Changed;
  int Beeps;
};

// Adams 5, Baker none, Cole 7 on Quiz (10 points); the grid on Adams.
TEST(GridEntry, DigitsTypeAScoreIntoTheCellAndTheKeyAfterThemEntersIt) {
  const TEntryCase cases[] = {
      {"digits and Enter", {T("17"), K(kbEnter)}, {17, NoScore, 7}, 2, true, 0},
      {"one score after another",
       {T("9"), K(kbEnter), T("8"), K(kbEnter), T("0"), K(kbEnter)},
       {9, 8, 0},
       3,
       true,
       0},
      {"Tab enters and moves right", {T("4"), K(kbTab)}, {4, NoScore, 7}, 1, true, 0},
      {"an arrow enters and moves", {T("4"), K(kbUp)}, {4, NoScore, 7}, 1, true, 0},
      {"Esc leaves the cell as it was",
       {T("4"), K(kbEsc), K(kbDown)},
       {5, NoScore, 7},
       2,
       false,
       0},
      {"Backspace rubs out a digit",
       {T("12"), K(kbBack), T("3"), K(kbEnter)},
       {13, NoScore, 7},
       2,
       true,
       0},
      {"no more than three digits", {T("1234"), K(kbEnter)}, {123, NoScore, 7}, 2, true, 1},
      {"only digits", {T("7a"), K(kbEnter)}, {7, NoScore, 7}, 2, true, 1},
      {"every digit rubbed out clears the score",
       {T("1"), K(kbBack), K(kbEnter)},
       {NoScore, NoScore, 7},
       2,
       true,
       0},
      {"Del clears a score", {K(kbDel)}, {NoScore, NoScore, 7}, 1, true, 0},
      {"Backspace clears a score",
       {K(kbDown), K(kbDown), K(kbBack)},
       {5, NoScore, NoScore},
       3,
       true,
       0},
      {"Del on a missing score changes nothing",
       {K(kbDown), K(kbDel)},
       {5, NoScore, 7},
       2,
       false,
       0},
      {"Enter alone goes on to the next student",
       {K(kbEnter), K(kbEnter)},
       {5, NoScore, 7},
       3,
       false,
       0},
      {"above 200 is refused and typed again",
       {T("201"), K(kbEnter), K(kbEnter), T("20"), K(kbEnter)},
       {20, NoScore, 7},
       2,
       true,
       0},
  };
  for (const TEntryCase& c : cases) {
    SCOPED_TRACE(c.What);
    TGridBench bench;
    TClassBuilder b(bench.Open, "Algebra");
    for (const char* name : {"Adams", "Baker", "Cole"}) b.Student(name);
    b.Assignment(1, "Quiz", 10, 1);
    b.Assignment(1, "Test", 10, 1);
    b.Score(1, 1, 1, 5).Score(1, 3, 1, 7);
    PlayKeys(bench.term, c.Keys);
    bench.Play();
    const TTermRecord& term = bench.ClassRec.Term(1);
    EXPECT_EQ((std::vector<int16_t>{term.Score(1, 1), term.Score(2, 1), term.Score(3, 1)}),
              c.Column);
    EXPECT_EQ(bench.Grid().Student(), c.Student);
    EXPECT_EQ(bench.ClassChanged, c.Changed);
    EXPECT_EQ(bench.term.Beeps(), c.Beeps);
    EXPECT_FALSE(bench.Grid().Entering());
    EXPECT_EQ(bench.term.Pending(), 0u);
  }
}

TEST_F(ClassGridTest, AScoreBeingTypedShowsInItsCellWithTheCaretAndItsOwnHint) {
  BuildBiology(Open);
  ClassChanged = false;
  term.Then([&] {
    EXPECT_EQ(Grid().GetHelpCtx(), hcGridCells);
    EXPECT_FALSE(term.Screen().Caret.Visible);
  });
  term.Type("8");
  term.Then([&] {
    EXPECT_EQ(CellText(GridCell(0, 0)), "   8 ");
    EXPECT_EQ(Grid().GetHelpCtx(), hcGridEntry);
    EXPECT_EQ(term.Screen().Caret.Where, (TPoint{GridFirstColumn + 4, GridFirstRow}));
    EXPECT_TRUE(term.Screen().Caret.Visible);
    // Not entered yet: the record and the grade are as they were.
    EXPECT_EQ(ClassRec.Term(2).Score(1, 1), 92);
    EXPECT_FALSE(ClassChanged);
  });
  term.Type("5");
  term.Key(kbEnter);
  term.Then([&] {
    // At once the row's grade and the assignment's mean follow: 85 + 10 + 9 + 3 of 120, and
    // (85 + 71) of 200.
    EXPECT_TRUE(Shows({2, GridFirstRow}, {"Abel, Ann             89%  B+ │  85 "}));
    EXPECT_TRUE(Shows({2, GridMeanRow}, {"Class mean            78%     │  78%"}));
    EXPECT_FALSE(term.Screen().Caret.Visible);
    EXPECT_EQ(Grid().Student(), 2);
  });
  Play();
}

TEST_F(ClassGridTest, AScoreAbove200SaysSoAndWaitsToBeTypedAgain) {
  BuildBiology(Open);
  term.Type("250");
  term.Key(kbDown);
  term.Then([&] { EXPECT_NE(term.Find("Points cannot exceed 200"), (TPoint{-1, -1})); });
  term.Key(kbEnter);  // the message's OK
  term.Then([&] {
    EXPECT_EQ(term.Find("Points cannot exceed 200"), (TPoint{-1, -1}));
    EXPECT_TRUE(Grid().Entering());
    EXPECT_EQ(Grid().Student(), 1);
    EXPECT_EQ(ClassRec.Term(2).Score(1, 1), 92);
  });
  // The next digit starts the score afresh.
  term.Type("9");
  term.Then([&] { EXPECT_EQ(Grid().Entry(), "9"); });
  Play();
}

TEST_F(ClassGridTest, LettersFindTheNextStudentByNameAndAPauseStartsAgain) {
  TClassBuilder b(Open, "Names");
  for (const char* name : {"Abbott, Grace", "Okafor, Chidi", "Olsen, Kim", "Ortiz, Ana"}) {
    b.Student(name);
  }
  b.Assignment(1, "Quiz", 10, 1);
  b.Assignment(1, "Test", 10, 1);
  term.Key(kbRight);
  term.Type("ol");
  term.Then([&] {
    EXPECT_EQ(Grid().Student(), 3);
    // The column stays.
    EXPECT_EQ(Grid().Assignment(), 2);
    clock.Advance(1000);
  });
  term.Type("o");
  term.Then([&] { EXPECT_EQ(Grid().Student(), 4); });
  term.Type("k");  // "OK", within the second
  term.Then([&] { EXPECT_EQ(Grid().Student(), 2); });
  term.Type("z");
  term.Then([&] {
    EXPECT_EQ(Grid().Student(), 2);
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

struct TClickCase {
  const char* What;
  TPoint At;
  int Student, Assignment;
};

TEST_F(ClassGridTest, AClickMakesACellItsStudentOrItsAssignmentCurrent) {
  BuildThirtyByTwenty(Open);
  const TClickCase clicks[] = {
      {"a cell", GridCell(3, 2), 4, 3},
      {"a name", {10, GridFirstRow + 6}, 7, 3},
      {"a header", {GridFirstColumn + 5 * 4 + 2, GridNameRow}, 7, 5},
      {"the points", {GridFirstColumn + 1, GridPointsRow}, 7, 1},
      {"a mean", {GridFirstColumn + 5 * 8, GridMeanRow}, 7, 9},
      {"the message line", {GridFirstColumn, GridMessageRow}, 7, 9},
      {"the student bar's arrow", {79, GridMeanRow}, 8, 9},
      {"the student bar's page below the thumb", {79, 20}, 25, 9},
      {"the assignment bar's arrow", {78, 23}, 25, 10},
      {"the assignment bar's first arrow", {1, 23}, 25, 9},
  };
  for (const TClickCase& click : clicks) {
    term.Click(click.At);
    term.Then([&, click] {
      SCOPED_TRACE(click.What);
      EXPECT_EQ(Grid().Student(), click.Student);
      EXPECT_EQ(Grid().Assignment(), click.Assignment);
      ExpectCurrentShown(*this, click.Student, click.Assignment);
    });
  }
  Play();
}

// The grid lays itself out from its window's size: on a terminal of 200 x 62, whose desktop
// the window fills, the full class shows all 40 students and 33 of the 60 assignments.
TEST_F(ClassGridTest, ALargerWindowShowsMoreStudentsAndAssignments) {
  BuildFullClass(Open);
  term.Resize({200, 62});
  term.Then([&] {
    EXPECT_EQ(Grid().Layout().StudentRows, 54);
    EXPECT_EQ(Grid().Layout().Columns, 33);
    // All the students fit; the last assignment stands in the last column.
    EXPECT_EQ(Grid().TopStudent(), 0);
    EXPECT_EQ(Grid().LeftAssignment(), 27);
    EXPECT_TRUE(Shows({2, GridFirstRow}, {"Student 01"}));
    EXPECT_TRUE(Shows({2, GridFirstRow + 39}, {"Student 40"}));
    EXPECT_EQ(CellsText(term.Screen(), 1, GridFirstRow + 40, 31), Blanks(31));
    // Work 28 (100 points) in the first column, Work 60 (100) in the last, then the student bar
    // on the right edge; the last student's last score is current.
    EXPECT_TRUE(Shows({GridFirstColumn, GridPointsRow}, {" 100   20 "}));
    EXPECT_TRUE(Shows({193, GridPointsRow}, {" 100  ▒"}));
    EXPECT_EQ(term.AttrAt(195, GridFirstRow + 39), GradeEntry(14));
    EXPECT_TRUE(Shows({2, 59}, {"Class mean"}));
    // The assignment bar's thumb at its end, as the last assignment is current.
    EXPECT_TRUE(Shows({197, 59}, {"% ▼", "■►╝"}));
  });
  // Back at 80 x 25, the current cell comes into view again.
  term.Resize({80, 25});
  term.Then([&] {
    EXPECT_EQ(Grid().Layout().StudentRows, 17);
    EXPECT_EQ(Grid().TopStudent(), 23);
    EXPECT_EQ(Grid().LeftAssignment(), 51);
    EXPECT_TRUE(Shows({2, GridFirstRow + 16}, {"Student 40"}));
    EXPECT_TRUE(Shows({GridFirstColumn, GridPointsRow}, {" 100   20   10   50 "}));
    EXPECT_TRUE(Shows({77, 23}, {"■►╝"}));
  });
  Play(40, 60);
}

TEST_F(ClassGridTest, TheMessageLineShowsATextAtOnceAndTheAssignmentsNameWithout) {
  BuildBiology(Open);
  term.Key(kbRight);
  term.Then([&] {
    EXPECT_TRUE(Shows({0, GridMessageRow}, {"║ Worksheet 1 "}));
    window->SetMessage("Saving Biology");
    EXPECT_TRUE(Shows({0, GridMessageRow}, {"║ Saving Biology "}));
    window->SetMessage("");
    EXPECT_TRUE(Shows({0, GridMessageRow}, {"║ Worksheet 1 "}));
  });
  Play();
}

TEST_F(ClassGridTest, RefreshFollowsTheClassAndANewTermBeginsAtItsFirstAssignment) {
  BuildThirtyByTwenty(Open);
  term.Key(kbCtrlEnd);
  term.Key(kbEnd);
  term.Then([&] {
    ClassRec.NumStudents = 29;
    window->Refresh();
    EXPECT_EQ(Grid().Student(), 1);
    EXPECT_EQ(Grid().Assignment(), 20);
    Grid().FirstAssignment();
    EXPECT_EQ(Grid().Assignment(), 1);
    EXPECT_EQ(Grid().LeftAssignment(), 0);
    CurrentTerm = 2;
    window->Retitle();
    window->Refresh();
    app.Update();
    EXPECT_NE(term.Find("Big (2nd Quarter)"), (TPoint{-1, -1}));
    // An empty term: no cell to type into, the names still there.
    EXPECT_EQ(Grid().Assignment(), 0);
    EXPECT_TRUE(Shows({2, GridFirstRow}, {"S01" + Blanks(18) + " --   -- │" + Blanks(5)}));
  });
  term.Type("5");
  term.Then([&] { EXPECT_FALSE(Grid().Entering()); });
  Play();
}

}  // namespace
