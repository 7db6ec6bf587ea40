#include "stats/statistics_view.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/class_file.h"
#include "data/recording_host.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "reports/term_statistics_report.h"
#include "stats/statistics_window.h"
#include "support/grade_palette.h"
#include "support/screen_bench.h"
#include "support/screen_text.h"
#include "terminal/cell_colours.h"
#include "terminal/headless_terminal.h"
#include "text/code_page.h"
#include "ui/desktop.h"
#include "ui/keys.h"
#include "ui/palette.h"

namespace {

// Screen places of the window that fills the desktop from row 1: the heading, then the lines.
constexpr int HeadingRow = 2;
constexpr int FirstLineRow = 3;
constexpr int ShownLines = 20;
// Where a percentage's bar begins; at 80 columns it is six cells long.
constexpr int BarX = 73;

class TStatisticsBench : public TScreenBench, protected TOwnClass, public TClassUnderTest {
 public:
  explicit TStatisticsBench(uint16_t video = apColor)
      : TScreenBench(video), TClassUnderTest(Owned) {}

  void Play() {
    window = app.DeskTop()->Insert(
        std::make_unique<TStatisticsWindow>(app.DeskTop()->GetExtent(), Open));
    app.Run();
  }

  TStatisticsView& View() const { return window->View(); }
  std::string Row(int y) const { return CellsAt({1, y}, 78); }

  TGradebookTestApp app{term};
  TStatisticsWindow* window = nullptr;
};

class StatisticsTest : public ::testing::Test, public TStatisticsBench {};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A screen line without its bar: the blocks and shades that draw it.
std::string WithoutBar(std::string line) {
  for (const char* glyph : {"█", "▌", "░"}) {
    for (size_t at = line.find(glyph); at != std::string::npos; at = line.find(glyph)) {
      line.replace(at, std::string(glyph).size(), " ");
    }
  }
  return line;
}

std::string Blocks(const std::string& glyph, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += glyph;
  return text;
}

// The sample class, as tallyra-report stats prints it, against the window: every assignment's
// figures, the term percentages and each letter's count, word for word.
TEST_F(StatisticsTest, TheSampleClassShowsTheFiguresOfTheStatsReport) {
  TRecordingHost host;
  ClassFileName = TALLYRA_SAMPLE_CLASS;
  ASSERT_TRUE(LoadClass(host, Open, TClassAccess::ReadOnly).Done());
  std::ostringstream out;
  ASSERT_TRUE(WriteTermStatistics(ClassRec, CurrentTerm, out));
  std::vector<std::string> report;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) report.push_back(line);
  const int assignments = ClassRec.Term(CurrentTerm).NumAssignments;
  ASSERT_EQ(report.size(), static_cast<size_t>(assignments) + 7);
  term.Then([&] {
    EXPECT_EQ(Words(Row(HeadingRow)), Words(report[2]));
    // The assignments and the term percentages, report lines 3 on.
    for (int i = 0; i <= assignments; ++i) {
      const std::string& printed = report[static_cast<size_t>(i) + 3];
      SCOPED_TRACE(printed);
      EXPECT_EQ(Words(WithoutBar(Row(FirstLineRow + i))), Words(printed));
    }
  });
  term.Key(kbCtrlEnd);
  term.Then([&] {
    // The letters across the report's last two lines, each down the window's last lines with
    // its count; the report's "--" is the window's "No grade".
    const std::vector<std::string> letters = Words(report[report.size() - 2]);
    const std::vector<std::string> counts = Words(report.back());
    const int first = FirstLineRow + ShownLines - static_cast<int>(letters.size()) + 1;
    for (size_t k = 1; k < letters.size(); ++k) {
      const std::vector<std::string> shown =
          Words(WithoutBar(Row(first + static_cast<int>(k) - 1)));
      ASSERT_FALSE(shown.empty());
      const std::string letter = shown.front() == "No" ? "--" : shown.front();
      EXPECT_EQ(letter, letters[k]);
      EXPECT_EQ(shown.back(), counts[k]) << letter;
      // One block for each student with the letter.
      EXPECT_EQ(Row(first + static_cast<int>(k) - 1).find("█") != std::string::npos,
                counts[k] != "0")
          << letter;
    }
  });
  Play();
}

// One student's scores of 100 points each, for bars of every length: none, a half cell, half
// the bar, all of it, and past the end, which it does not go; then an assignment nobody has
// done yet and a bonus nobody has a score of, which nobody owes.
void BuildBars(TOpenClass& open) {
  TClassBuilder b(open, "Bars");
  b.Student("Ann");
  for (const auto& [name, score] :
       {std::pair("None", 0), std::pair("Tiny", 8), std::pair("Half", 50), std::pair("Full", 100),
        std::pair("Over", 125)}) {
    b.Score(1, 1, b.Assignment(1, name, 100, 1), static_cast<int16_t>(score));
  }
  b.Assignment(1, "Not done", 10, 1);
  b.Assignment(1, "Bonus", 0, 1);
}

TEST_F(StatisticsTest, EachPercentageHasItsBarAndABonusWithoutScoresIsNotMissing) {
  BuildBars(Open);
  term.Then([&] {
    EXPECT_TRUE(
        Shows({1, HeadingRow},
              {" Assignment          Points Scores Missing  Mean Median Low High Mean %       ",
               " None                   100      1       0   0.0    0.0   0    0   0.0% ░░░░░░",
               " Tiny                   100      1       0   8.0    8.0   8    8   8.0% ▌░░░░░",
               " Half                   100      1       0  50.0   50.0  50   50  50.0% ███░░░",
               " Full                   100      1       0 100.0  100.0 100  100 100.0% ██████",
               " Over                   100      1       0 125.0  125.0 125  125 125.0% ██████",
               " Not done                10      0       1                              ",
               " Bonus                bonus      0       0                              ",
               " Term percentage                 1       0  55.0   55.0  55   55        ███▌░░",
               "      ", " Grade    Students    ", " A+              0    "}));
  });
  // A wider window draws longer bars, 126 cells of 200 columns: 8% is ten cells and 55% 69 and
  // a half.
  term.Resize({200, 25});
  term.Then([&] {
    const auto bar = [&](int line) { return CellsAt({BarX, FirstLineRow + line}, 127); };
    EXPECT_EQ(bar(1), Blocks("█", 10) + Blocks("░", 116) + "▒");
    EXPECT_EQ(bar(2), Blocks("█", 63) + Blocks("░", 63) + "▒");
    EXPECT_EQ(bar(4), Blocks("█", 126) + "▒");
    EXPECT_EQ(bar(7), Blocks("█", 69) + "▌" + Blocks("░", 56) + "▒");
  });
  Play();
}

struct TScrollStep {
  const char* What;
  uint16_t Key;  // or kbNoKey for a click
  TPoint Click;
  int TopLine;  // the first line shown after it, counted from 0
};

// The full class: 60 assignments, the term percentages, a blank line, the letters' heading and
// fourteen letters make 77 lines, twenty at a time below the heading.
TEST_F(StatisticsTest, KeysAndTheBarScrollToTheSixtiethAssignmentAndTheLetters) {
  BuildFullClass(Open);
  const TScrollStep steps[] = {
      {"Down", kbDown, {}, 1},
      {"PgDn", kbPgDn, {}, 21},
      {"Up", kbUp, {}, 20},
      {"End", kbEnd, {}, 57},
      {"Down at the end", kbDown, {}, 57},
      {"PgUp", kbPgUp, {}, 37},
      {"Home", kbHome, {}, 0},
      {"Up at the top", kbUp, {}, 0},
      {"Ctrl-End", kbCtrlEnd, {}, 57},
      {"Ctrl-Home", kbCtrlHome, {}, 0},
      {"the bar's lower arrow", kbNoKey, {79, 22}, 1},
      {"the bar's page below the thumb", kbNoKey, {79, 20}, 21},
      {"the bar's upper arrow", kbNoKey, {79, 2}, 20},
  };
  for (const TScrollStep& step : steps) {
    if (step.Key != kbNoKey) {
      term.Key(step.Key);
    } else {
      term.Click(step.Click);
    }
    term.Then([&, step] {
      SCOPED_TRACE(step.What);
      EXPECT_EQ(View().TopLine(), step.TopLine);
      EXPECT_EQ(Words(Row(FirstLineRow)).front(), step.TopLine < 60 ? "Work" : std::string("Term"));
      if (step.TopLine < 60) {
        EXPECT_EQ(Words(Row(FirstLineRow))[1], std::to_string(step.TopLine + 1));
      }
      // The heading stays.
      EXPECT_EQ(Words(Row(HeadingRow)).front(), "Assignment");
      EXPECT_TRUE(app.commands.empty());
    });
  }
  term.Key(kbEnd);
  term.Then([&] {
    EXPECT_TRUE(Row(FirstLineRow + 2).starts_with(" Work 60 "));
    EXPECT_TRUE(Row(FirstLineRow + ShownLines - 1).starts_with(" No grade "));
  });
  Play();
}

// The window fills a larger desktop and shows more lines: 57 of the 77 at 200 x 62, the end
// of them still at the bottom; back at 80 x 25 the first line shown stays.
TEST_F(StatisticsTest, ALargerWindowShowsMoreLinesAndLongerBars) {
  BuildFullClass(Open);
  term.Key(kbEnd);
  term.Resize({200, 62});
  term.Then([&] {
    EXPECT_EQ(View().Rows(), 57);
    EXPECT_EQ(View().TopLine(), 20);
    EXPECT_TRUE(Row(FirstLineRow).starts_with(" Work 21 "));
    EXPECT_EQ(CellsAt({1, FirstLineRow + 56}, 10), " No grade ");
    // The bar runs to the scroll bar on the right edge.
    EXPECT_NE(CellsAt({197, FirstLineRow}, 1), " ");
    EXPECT_EQ(CellsAt({199, FirstLineRow}, 1), "▒");
  });
  term.Resize({80, 25});
  term.Then([&] {
    EXPECT_EQ(View().Rows(), ShownLines);
    EXPECT_EQ(View().TopLine(), 20);
  });
  Play();
}

struct TModeCase {
  uint16_t Video;
  TColourDepth Depths[2];  // what the terminals of this mode show
};

void PrintTo(const TModeCase& c, std::ostream* os) {
  *os << "video palette " << c.Video;
}

class BarLooks : public ::testing::TestWithParam<TModeCase>, public TStatisticsBench {
 protected:
  BarLooks() : TStatisticsBench(GetParam().Video) {}
};

// The filled part of a bar, its rest and the text around it in the palette's entries of each
// mode, the filled part standing out from the text on every terminal of the mode.
TEST_P(BarLooks, TheBarsStandOutInEveryMode) {
  BuildBars(Open);
  term.Then([&] {
    const int half = FirstLineRow + 2;
    EXPECT_EQ(term.AttrAt(BarX, half), GradeEntry(75));
    EXPECT_EQ(term.AttrAt(BarX + 5, half), GradeEntry(76));
    EXPECT_EQ(term.AttrAt(2, half), GradeEntry(8));
    for (const TColourDepth depth : GetParam().Depths) {
      EXPECT_NE(LookOf(term.AttrAt(BarX, half), depth), LookOf(term.AttrAt(2, half), depth));
    }
  });
  Play();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BarLooks,
    testing::Values(TModeCase{apColor, {TColourDepth::Sixteen, TColourDepth::Eight}},
                    TModeCase{apBlackWhite, {TColourDepth::Sixteen, TColourDepth::Eight}},
                    TModeCase{apMonochrome, {TColourDepth::None, TColourDepth::None}}));

}  // namespace
