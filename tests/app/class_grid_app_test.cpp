// The class grid in the program: the View menu and F4 between the two views of the class, the
// host's requests served by whichever shows, the commands that read a score being typed, and
// the pick lists opened on the student and assignment highlighted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hint_status_line.h"
#include "commands/gradebook_commands.h"
#include "fixtures/biology_class.h"
#include "gradebook_fixture.h"
#include "grid/class_grid_view.h"
#include "grid/class_grid_window.h"
#include "support/grade_palette.h"
#include "support/key_script.h"
#include "support/saved_variable.h"
#include "support/stepped_clock.h"
#include "ui/keys.h"

namespace {

constexpr TPoint Nowhere{-1, -1};
// The grade sheet's student line and its first score line; the grid's message line.
constexpr TPoint SheetStudent{4, 3};
constexpr int SheetFirstScoreRow = 7;
constexpr int GridMessage = 2;

// Biology in its second quarter, opened from the Open Class dialog: Abel and Brook, on Chapter 1
// test, Worksheet 1 and 2 and Extra credit.
class ClassGridApp : public GradebookTest {
 protected:
  void SetUp() override {
    GradebookTest::SetUp();
    BuildBiology(Open);
    original = RecordBytes(ClassRec);
    WriteClass("BIO.TY");
    term.Key(kbEnter);  // the sign-on box
    term.Key(kbEnter);  // Open
  }

  const TClassGridView* Grid() const {
    return app->ClassGrid() == nullptr ? nullptr : &app->ClassGrid()->Grid();
  }

  TSteppedClock clock;
  std::string original;
};

TEST_F(ClassGridApp, F4ShowsTheGridOnTheSheetsHighlightsAndBringsTheSheetBackOnTheGrids) {
  term.Key(kbDown);  // Brook
  term.Key(kbTab);
  term.Key(kbDown);
  term.Key(kbDown);  // Worksheet 2
  term.Key(kbF4);
  term.Then([&] {
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->Student(), 2);
    EXPECT_EQ(Grid()->Assignment(), 3);
    EXPECT_TRUE(OnScreen(" Biology (2nd Quarter) "));
    EXPECT_TRUE(Shows({0, GridMessage}, {"║ Worksheet 2 "}));
    EXPECT_EQ(StatusHint(), "Type a score, or letters to find a student     ");
    EXPECT_EQ(app->TopView()->GetHelpCtx(), hcGridCells);
  });
  term.Key(kbUp);
  term.Key(kbLeft);  // Abel, Worksheet 1
  term.Key(kbF4);
  term.Then([&] {
    EXPECT_EQ(app->ClassGrid(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Abel, Ann             95%  A "}));
    // The score pane kept the focus, its bar now on Worksheet 1.
    EXPECT_EQ(term.AttrAt(SheetStudent.x, SheetFirstScoreRow + 1), GradeEntry(14));
    EXPECT_TRUE(Shows({SheetStudent.x, SheetFirstScoreRow + 1}, {"Worksheet 1"}));
    EXPECT_EQ(app->TopView()->GetHelpCtx(), hcScorePane);
  });
  term.Key(kbF4);
  term.Then([&] { EXPECT_EQ(Grid()->Assignment(), 2); });
  Play();
  EXPECT_TRUE(ReadFile("BIO.TY") == original);
}

TEST_F(ClassGridApp, TheViewMenuStandsAfterEditAndGoesEitherWay) {
  term.Key(kbAltV);
  term.Then([&] {
    EXPECT_EQ(term.RowText(0).substr(0, 54),
              "  Classes  Students  Assignments  Reports  Edit  View ");
    const TPoint grid = term.Find("Class grid");
    const TPoint sheet = term.Find("Grade sheet");
    ASSERT_NE(grid, Nowhere);
    EXPECT_EQ(sheet.y, grid.y + 1);
    EXPECT_NE(term.RowText(grid.y).find("F4", static_cast<size_t>(grid.x)), std::string::npos);
    EXPECT_NE(term.RowText(sheet.y).find("F4", static_cast<size_t>(sheet.x)), std::string::npos);
    EXPECT_EQ(StatusHint().rfind("Show every student and score in one grid", 0), 0u);
  });
  term.Key(kbDown);
  term.Then([&] { EXPECT_EQ(StatusHint().rfind("Show one student at a time", 0), 0u); });
  term.Key(kbUp);
  term.Key(kbEnter);
  term.Then([&] { EXPECT_NE(Grid(), nullptr); });
  // Class grid again, from the grid: it stays.
  term.Key(kbAltV);
  term.Type("c");
  term.Then([&] { EXPECT_NE(Grid(), nullptr); });
  term.Key(kbAltV);
  term.Type("g");
  term.Then([&] {
    EXPECT_EQ(app->ClassGrid(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Abel, Ann"}));
  });
  term.Key(kbF10);
  for (int i = 0; i < 5; ++i) term.Key(kbRight);
  term.Then(
      [&] { EXPECT_EQ(StatusHint().rfind("Show the class one student or all at a time", 0), 0u); });
  term.Key(kbEsc);
  Play();
}

TEST_F(GradebookTest, WithoutAClassTheViewItemsAreDimmedAndF4DoesNothing) {
  term.Key(kbEnter);
  term.Key(kbEsc);  // the Open Class dialog: no class
  term.Key(kbF4);
  term.Key(kbAltV);
  term.Then([&] {
    EXPECT_EQ(app->ClassGrid(), nullptr);
    // The second item, past the highlight on the first.
    const TPoint sheet = term.Find("rade sheet");
    ASSERT_NE(sheet, (TPoint{-1, -1}));
    EXPECT_EQ(term.AttrAt(sheet.x, sheet.y), GradeEntry(3));
    EXPECT_FALSE(TView::CommandEnabled(cmClassGrid));
    EXPECT_FALSE(TView::CommandEnabled(cmGradeSheet));
  });
  term.Key(kbEsc);
  Play();
}

TEST_F(ClassGridApp, AScoreBeingTypedIsEnteredBeforeACommandReadsTheClass) {
  term.Key(kbF4);
  term.Key(kbDown);
  term.Key(kbRight);  // Brook, Worksheet 1, which has no score
  term.Type("6");
  term.Key(kbF2);
  term.Then([&] {
    EXPECT_FALSE(Grid()->Entering());
    EXPECT_FALSE(ClassChanged);
    TOpenClass expected;
    BuildBiology(expected);
    expected.ClassRec.Term(2).Score(2, 2) = 6;
    EXPECT_TRUE(ReadFile("BIO.TY") == RecordBytes(expected.ClassRec));
  });
  // Quitting with a score typed and nothing else changed asks about the typed score.
  term.Type("7");
  term.Key(kbAltX);
  term.Then([&] { EXPECT_TRUE(OnScreen("Warning!")); });
  term.Key(kbEsc);
  // A score above 200 stops the command.
  term.Type("250");
  term.Key(kbF2);
  term.Then([&] { EXPECT_TRUE(OnScreen("Points cannot exceed 200")); });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(Grid()->Entering());
    EXPECT_EQ(ClassRec.Term(2).Score(2, 2), 7);
  });
  Play();
}

// Esc and a digit within a second stand in for an F-key only where Esc does nothing: after the
// Esc that cancelled a typed score, the digit starts the next one.
TEST_F(ClassGridApp, ADigitAfterTheEscThatCancelledATypedScoreIsTypedAsItself) {
  term.Key(kbF4);
  term.Type("8");
  term.Key(kbEsc);
  term.Type("9");
  term.Then([&] {
    EXPECT_EQ(app->TopView(), app.get());
    EXPECT_TRUE(Grid()->Entering());
    EXPECT_EQ(Grid()->Entry(), "9");
  });
  Play();
}

// An undo while the grid shows takes the current cell to the score it took back and says so.
TEST_F(ClassGridApp, AnUndoInTheGridGoesToTheScoreItTookBack) {
  term.Key(kbF4);
  term.Key(kbDown);
  term.Key(kbRight);  // Brook, Worksheet 1, which has no score
  term.Type("6");
  term.Key(kbTab);  // entered, and on to Worksheet 2
  term.Key(kbUp);   // Abel
  term.Key(kbCtrlZ);
  term.Then([&] {
    EXPECT_EQ(ClassRec.Term(2).Score(2, 2), NoScore);
    EXPECT_EQ(Grid()->Student(), 2);
    EXPECT_EQ(Grid()->Assignment(), 2);
    EXPECT_TRUE(Shows({0, GridMessage}, {"║ Undone: score of Brook, Ben on Worksheet 1 "}));
  });
  Play();
}

TEST_F(ClassGridApp, TheHostsRequestsReachTheGridWhileItShows) {
  term.Key(kbF4);
  term.Key(kbRight);
  term.Then([&] {
    app->SetSheetMessage("Saving Biology");
    EXPECT_TRUE(Shows({0, GridMessage}, {"║ Saving Biology "}));
    app->SetSheetMessage("");
    EXPECT_TRUE(Shows({0, GridMessage}, {"║ Worksheet 1 "}));
  });
  term.Key(kbCtrlPgUp);  // the first quarter, which has no assignments
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (1st Quarter) "));
    EXPECT_EQ(Grid()->Assignment(), 0);
  });
  term.Key(kbCtrlPgDn);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (2nd Quarter) "));
    EXPECT_EQ(Grid()->Assignment(), 1);
  });
  // Opening a class replaces both views by the grade sheet of the class opened.
  term.Key(kbF3);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(app->ClassGrid(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Abel, Ann"}));
  });
  Play();
}

TEST_F(ClassGridApp, ThePickListsOpenOnTheHighlightedStudentAndAssignment) {
  term.Key(kbF4);
  term.Key(kbDown);
  term.Key(kbEnd);  // Brook, Extra credit
  term.Key(kbAltS);
  term.Type("d");
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen("Drop Brook, Ben")); });
  term.Key(kbEsc);
  term.Key(kbAltA);
  term.Type("a");
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(Shows({26, 7}, {"Extra credit"})); });
  term.Key(kbEsc);
  // The grade sheet, on Abel: the Students list of edit Student opens there, and finds Brook by
  // a letter.
  term.Key(kbF4);
  term.Key(kbUp);
  term.Key(kbAltS);
  term.Type("s");
  term.Then([&] { EXPECT_EQ(app->TopView()->GetHelpCtx(), hcStudentList); });
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(Shows({31, 10}, {"Abel, Ann"})); });
  term.Key(kbEsc);
  term.Key(kbAltS);
  term.Type("s");
  term.Type("b");
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(Shows({31, 10}, {"Brook, Ben"})); });
  term.Key(kbEsc);
  Play();
  EXPECT_EQ(ClassRec.NumStudents, 2);
}

TEST_F(ClassGridApp, HelpAndTheReportsWorkFromTheGrid) {
  const TSavedVariable printer("TALLYRA_PRINTER");
  setenv("TALLYRA_PRINTER", (dir.Path + "/printed").c_str(), 1);
  term.Key(kbF4);
  term.Key(kbF1);
  term.Then([&] { EXPECT_TRUE(OnScreen("One row for each student")); });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("One row for each student"));
    EXPECT_NE(Grid(), nullptr);
  });
  term.Key(kbAltR);
  term.Type("t");
  term.Then([&] {
    EXPECT_NE(ReadFile(dir.Path + "/printed").find("Abel, Ann"), std::string::npos);
    EXPECT_NE(Grid(), nullptr);
  });
  Play();
}

// The class file holds the same bytes whichever way a score came in.
std::string SavedAfter(const std::vector<TStep>& keys) {
  TProgramUnderTest program;
  TOpenClass biology;
  BuildBiology(biology);
  WriteFile("BIO.TY", RecordBytes(biology.ClassRec));
  program.term.Key(kbEnter);
  program.term.Key(kbEnter);
  PlayKeys(program.term, keys);
  program.term.Key(kbF2);
  program.app->StartUp();
  program.app->Run();
  return ReadFile("BIO.TY");
}

TEST(ClassGridBytes, TheGridAndTheScoreDialogSaveTheSameBytes) {
  const std::string byGrid = SavedAfter({K(kbF4), K(kbDown), K(kbRight), T("6"), K(kbEnter)});
  const std::string byDialog =
      SavedAfter({K(kbDown), K(kbTab), K(kbDown), K(kbEnter), T("6"), K(kbEnter)});
  TOpenClass expected;
  BuildBiology(expected);
  expected.ClassRec.Term(2).Score(2, 2) = 6;
  EXPECT_TRUE(byGrid == RecordBytes(expected.ClassRec));
  EXPECT_TRUE(byDialog == byGrid);
}

TEST(ClassGridHints, TheViewMenuItsItemsAndTheGridHaveTheirHints) {
  auto line = InitStatusLine();
  EXPECT_EQ(line->Hint(hcViewMenu), "Show the class one student or all at a time");
  EXPECT_EQ(line->Hint(hcClassGrid), "Show every student and score in one grid");
  EXPECT_EQ(line->Hint(hcGradeSheet), "Show one student at a time");
  EXPECT_EQ(line->Hint(hcGridCells), "Type a score, or letters to find a student");
  EXPECT_EQ(line->Hint(hcGridEntry), "Press ENTER to store, ESC to leave as it was");
  EXPECT_EQ(line->Hint(hcGridEntry + 1), "Tallyra -- Version 1.1");
}

}  // namespace
