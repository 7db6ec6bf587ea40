// The statistics window in the program: the View menu opens it over the grade sheet or the
// grid, it follows the term and every change of the class, and Esc, F4 or another class take it
// away again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "fixtures/biology_class.h"
#include "gradebook_fixture.h"
#include "stats/statistics_window.h"
#include "ui/keys.h"

namespace {

constexpr TPoint SheetStudent{4, 3};
constexpr int GridMessage = 2;
// The statistics' first line, under the heading.
constexpr int FirstLine = 3;

// Biology in its second quarter, with a quiz of Abel's in the first, opened from the Open Class
// dialog.
class StatisticsApp : public GradebookTest {
 protected:
  void SetUp() override {
    GradebookTest::SetUp();
    BuildBiology(Open);
    TClassBuilder(ClassRec).Score(1, 1, TClassBuilder(ClassRec).Assignment(1, "Quiz", 10, 1), 8);
    WriteClass("BIO.TY");
    term.Key(kbEnter);  // the sign-on box
    term.Key(kbEnter);  // Open
  }

  void OpenStatistics() {
    term.Key(kbAltV);
    term.Type("s");
  }

  // The words of a line of the window, its bar left out.
  std::vector<std::string> LineWords(int line) const {
    std::istringstream in(CellsText(term.Screen(), 1, FirstLine + line, 71));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }
  using TWords = std::vector<std::string>;
};

TEST_F(StatisticsApp, TheViewMenuShowsThemOverTheSheetAndTheyFollowTheTerm) {
  term.Key(kbDown);  // Brook
  OpenStatistics();
  term.Then([&] {
    ASSERT_NE(app->Statistics(), nullptr);
    EXPECT_TRUE(OnScreen(" Statistics: Biology (2nd Quarter) "));
    EXPECT_EQ(LineWords(0), (TWords{"Chapter", "1", "test", "100", "2", "0", "81.5", "81.5", "71",
                                    "92", "81.5%"}));
    EXPECT_EQ(StatusHint().rfind("Use cursor keys to scroll, ESC to go back", 0), 0u);
    EXPECT_EQ(app->TopView()->GetHelpCtx(), hcStatisticsWindow);
  });
  // Statistics again while they show: they stay.
  OpenStatistics();
  term.Key(kbCtrlPgUp);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Statistics: Biology (1st Quarter) "));
    EXPECT_EQ(LineWords(0), (TWords{"Quiz", "10", "1", "1", "8.0", "8.0", "8", "8", "80.0%"}));
  });
  term.Key(kbCtrlPgDn);
  term.Then([&] { EXPECT_EQ(LineWords(0)[0], "Chapter"); });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_EQ(app->Statistics(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Brook, Ben"}));
    EXPECT_EQ(StatusHint().rfind("Press TAB to move into assignment list", 0), 0u);
  });
  Play();
}

// Over the grid, a score typed there counts, and an undo while the statistics show takes it out
// of them; Esc goes back to the grid, F4 to the grade sheet, and opening a class closes them.
TEST_F(StatisticsApp, OverTheGridTheyFollowEveryChangeAndGoWithTheViews) {
  term.Key(kbF4);
  term.Key(kbDown);
  term.Key(kbRight);  // Brook, Worksheet 1, which has no score
  term.Type("6");
  term.Key(kbTab);
  OpenStatistics();
  term.Then([&] {
    EXPECT_EQ(LineWords(1),
              (TWords{"Worksheet", "1", "10", "2", "0", "8.0", "8.0", "6", "10", "80.0%"}));
  });
  term.Key(kbCtrlZ);
  term.Then([&] {
    EXPECT_EQ(LineWords(1),
              (TWords{"Worksheet", "1", "10", "1", "1", "10.0", "10.0", "10", "10", "100.0%"}));
  });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_EQ(app->Statistics(), nullptr);
    ASSERT_NE(app->ClassGrid(), nullptr);
    EXPECT_TRUE(Shows({0, GridMessage}, {"║ Undone: score of Brook, Ben on Worksheet 1 "}));
  });
  OpenStatistics();
  term.Key(kbF4);
  term.Then([&] {
    EXPECT_EQ(app->Statistics(), nullptr);
    EXPECT_EQ(app->ClassGrid(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Brook, Ben"}));
  });
  OpenStatistics();
  term.Key(kbF3);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(app->Statistics(), nullptr);
    EXPECT_TRUE(Shows(SheetStudent, {"Abel, Ann"}));
  });
  Play();
}

TEST_F(GradebookTest, WithoutAClassTheStatisticsAreDimmed) {
  term.Key(kbEnter);
  term.Key(kbEsc);  // the Open Class dialog: no class
  term.Key(kbAltV);
  term.Then([&] { EXPECT_FALSE(TView::CommandEnabled(cmStatistics)); });
  term.Type("s");
  term.Key(kbEsc);
  term.Then([&] { EXPECT_EQ(app->Statistics(), nullptr); });
  Play();
}

}  // namespace
