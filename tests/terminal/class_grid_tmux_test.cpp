// The class grid in a real terminal (a tmux pane of 80 x 25) on the sample class: the whole
// class shown and scrolled, scores typed in and cleared, back to the grade sheet, the class saved
// and read back by tallyra-report; a student found by letters; the grid's marks in colour, in
// black and white and on a terminal without colours; a click on a cell. The statistics of the
// View menu over it, at 80 x 25 in every palette and in a larger window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/class_record.h"
#include "fixtures/class_test.h"
#include "pane_session.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";

// The grid's screen places: the first student row, the first assignment column, five wide.
constexpr int FirstRow = 5;
constexpr int FirstColumn = 33;

class ClassGridInTmux : public ClassTest, public TPaneSession {
 protected:
  // Tallyra on the sample class, open in the grade sheet.
  void Start(const std::string& arguments, const std::string& environment) {
    sample = ReadFile(TALLYRA_SAMPLE_CLASS);
    ASSERT_EQ(sample.size(), ClassRecordSize);
    pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, arguments, environment,
        [&](const std::string& dir) { WriteFile(dir + "/SAMPLE.TY", sample); });
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology - Period 3 (2nd Quarter)"));
  }

  void Type(const std::string& text, const std::string& shown) {
    pane->SendBytes(text);
    ASSERT_TRUE(pane->WaitFor(shown, screen))
        << "after typing " << text << ", no \"" << shown << "\" on the pane:\n"
        << screen;
  }

  // Row y of the pane from column x, `width` columns, in UTF-8, as the pane showed it last.
  std::string Row(int y, int x = 0, int width = 80) const {
    std::string text;
    for (int i = x; i < x + width && i < static_cast<int>(cells[static_cast<size_t>(y)].size());
         ++i) {
      text += Utf8(cells[static_cast<size_t>(y)][static_cast<size_t>(i)].Ch);
    }
    return text;
  }
  void ReadCells() { cells = pane->Cells(); }

  static std::string Utf8(char32_t ch) {
    std::string bytes;
    if (ch < 0x80) {
      bytes += static_cast<char>(ch);
    } else if (ch < 0x800) {
      bytes += static_cast<char>(0xC0 | (ch >> 6));
      bytes += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (ch >> 12));
      bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return bytes;
  }

  std::string File(const std::string& name) const { return ReadFile(pane->Folder() + "/" + name); }

  std::vector<std::vector<TPaneCell>> cells;
  std::string sample;
};

// Homework 5 in the 2nd quarter of the sample: Abbott none, Achebe 8, Brennan 6.
TEST_F(ClassGridInTmux, ShowsTheClassTakesScoresAndTheFileHoldsExactlyThose) {
  ASSERT_NO_FATAL_FAILURE(Start("", ColourTerminal));
  ASSERT_NO_FATAL_FAILURE(Press("F4", "Class mean"));
  ReadCells();
  // The first 17 of the 25 students, and the first 9 of the term's 11 assignments.
  EXPECT_EQ(Row(FirstRow, 2, 13), "Abbott, Grace");
  EXPECT_EQ(Row(FirstRow + 16, 2, 15), "O'Neill, Declan");
  EXPECT_EQ(Row(3, FirstColumn, 45), " Home Quiz Lab: Home Chap Quiz Home Lab: Scie");
  EXPECT_EQ(Row(2, 1, 12), " Homework 5 ");
  ASSERT_NO_FATAL_FAILURE(Press("C-End", "Whitfield, Samuel"));
  ReadCells();
  EXPECT_EQ(Row(FirstRow + 16, 2, 17), "Whitfield, Samuel");
  EXPECT_EQ(Row(FirstRow, 2, 14), "Jensen, Mikkel");
  ASSERT_NO_FATAL_FAILURE(Press("End", "Chapter 4 test"));
  ReadCells();
  EXPECT_EQ(Row(3, FirstColumn, 45), " Lab: Home Chap Quiz Home Lab: Scie Home Chap");
  ASSERT_NO_FATAL_FAILURE(Press("C-Home Home", " Homework 5 "));

  // Digits and Enter for two students in a row; Del clears the third's score.
  ASSERT_NO_FATAL_FAILURE(Type("17", "  17 "));
  pane->SendKeys("Enter");
  ASSERT_NO_FATAL_FAILURE(Type("9", "   9 "));
  pane->SendKeys("Enter");
  ASSERT_TRUE(pane->WaitUntil(
      [&](const std::string& s) {
        return s.find("Abbott, Grace         95%  A  \u2502  17 ") != std::string::npos &&
               s.find("Achebe, Ngozi         86%  B  \u2502   9 ") != std::string::npos;
      },
      screen))
      << screen;
  ASSERT_NO_FATAL_FAILURE(Press("DC", "Brennan, Liam         63%  D  \u2502  -- "));

  // The grade sheet comes back on Brennan, then Achebe, with the same scores.
  ASSERT_NO_FATAL_FAILURE(Press("F4", "Brennan, Liam         63%  D "));
  EXPECT_NE(screen.find("Homework 5              / 10"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Up", "Achebe, Ngozi         86%  B "));
  EXPECT_NE(screen.find("Homework 5             9/ 10   90%"), std::string::npos) << screen;

  pane->SendKeys("F2");
  std::memcpy(&ClassRec, sample.data(), ClassRecordSize);
  TTermRecord& quarter = ClassRec.Term(2);
  quarter.Score(1, 1) = 17;
  quarter.Score(2, 1) = 9;
  quarter.Score(3, 1) = NoScore;
  const std::string expected = RecordBytes(ClassRec);
  ASSERT_TRUE(Eventually([&] { return File("SAMPLE.TY") == expected; }));
  // The report tool reads the saved file as the same class with exactly those changes.
  WriteFile(pane->Folder() + "/EXPECTED.TY", expected);
  const std::string csv = std::string(TALLYRA_REPORT_PROGRAM) + " csv " + pane->Folder();
  const std::string saved = ShellOutput(csv + "/SAMPLE.TY");
  EXPECT_EQ(saved, ShellOutput(csv + "/EXPECTED.TY"));
  EXPECT_NE(saved.find("\"Abbott, Grace\",17,17,25"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"Brennan, Liam\",,12,16"), std::string::npos) << saved;
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

TEST_F(ClassGridInTmux, LettersFindOkaforAndTheStudentsListOpensOnHim) {
  ASSERT_NO_FATAL_FAILURE(Start("", ColourTerminal));
  ASSERT_NO_FATAL_FAILURE(Type("Ok", "Okafor, Chidi         89%  B+"));
  ASSERT_NO_FATAL_FAILURE(Press("M-s s", "Use cursor keys to select a student"));
  // The list, ten rows from screen row 5 and column 30, ends on Okafor, in the highlight's
  // colour where O'Neill above is not.
  ReadCells();
  EXPECT_EQ(Row(14, 31, 13), "Okafor, Chidi");
  EXPECT_EQ(Row(13, 31, 15), "O'Neill, Declan");
  EXPECT_NE(cells[14][31].Background, cells[13][31].Background);
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Student name"));
  EXPECT_NE(screen.find("Okafor, Chidi"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Press TAB to move into assignment list"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

// A look on the pane: its colours, or its attributes on a terminal without colours.
struct TLook {
  int Foreground, Background;
  bool Bold = false;
  bool Underline = false;
  bool Reverse = false;
};

bool Is(const TPaneCell& cell, const TLook& look) {
  return cell.Foreground == look.Foreground && cell.Background == look.Background &&
         cell.Bold == look.Bold && cell.Underline == look.Underline && cell.Reverse == look.Reverse;
}

std::string Described(const TPaneCell& cell) {
  return "colours " + std::to_string(cell.Foreground) + " on " + std::to_string(cell.Background) +
         (cell.Bold ? ", bold" : "") + (cell.Underline ? ", underlined" : "") +
         (cell.Reverse ? ", reversed" : "");
}

struct TMarksRun {
  const char* Name;
  const char* Arguments;
  const char* Environment;
  TLook Normal, Changed, ChangedAbove, Above, Current;
};

void PrintTo(const TMarksRun& run, std::ostream* os) {
  *os << run.Name;
}

class GridMarksInTmux : public ClassGridInTmux, public testing::WithParamInterface<TMarksRun> {};

// Abbott's 17 on Homework 5 (10 points) is changed and above the points, Achebe's 9 changed,
// Costa's 7 as the file holds it, and Brennan's cell current; after the save Abbott's is only
// above the points and Achebe's as saved. A click makes another cell current.
TEST_P(GridMarksInTmux, EachMarkHasItsOwnLookAndAClickMakesACellCurrent) {
  const TMarksRun& run = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(run.Arguments, run.Environment));
  ASSERT_NO_FATAL_FAILURE(Press("F4", "Class mean"));
  ASSERT_NO_FATAL_FAILURE(Type("17", "  17 "));
  pane->SendKeys("Enter");
  ASSERT_NO_FATAL_FAILURE(Type("9", "   9 "));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Achebe, Ngozi         86%  B  \u2502   9 "));
  const int digit = FirstColumn + 3;
  ReadCells();
  EXPECT_TRUE(Is(cells[FirstRow][digit], run.ChangedAbove)) << Described(cells[FirstRow][digit]);
  EXPECT_TRUE(Is(cells[FirstRow + 1][digit], run.Changed)) << Described(cells[FirstRow + 1][digit]);
  EXPECT_TRUE(Is(cells[FirstRow + 2][digit], run.Current)) << Described(cells[FirstRow + 2][digit]);
  EXPECT_TRUE(Is(cells[FirstRow + 3][digit], run.Normal)) << Described(cells[FirstRow + 3][digit]);
  pane->SendKeys("F2");
  ASSERT_TRUE(Eventually([&] {
    ReadCells();
    return Is(cells[FirstRow][digit], run.Above);
  })) << Described(cells[FirstRow][digit]);
  EXPECT_TRUE(Is(cells[FirstRow + 1][digit], run.Normal)) << Described(cells[FirstRow + 1][digit]);

  // Costa's Quiz 4: the cell of the second column, fourth row.
  pane->SendBytes("\033[<0;" + std::to_string(FirstColumn + 5 + 3) + ";" +
                  std::to_string(FirstRow + 3 + 1) + "M\033[<0;" +
                  std::to_string(FirstColumn + 5 + 3) + ";" + std::to_string(FirstRow + 3 + 1) +
                  "m");
  ASSERT_TRUE(pane->WaitFor(" Quiz 4 ", screen)) << screen;
  ASSERT_TRUE(Eventually([&] {
    ReadCells();
    return Is(cells[FirstRow + 3][digit + 5], run.Current);
  })) << Described(cells[FirstRow + 3][digit + 5]);
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, GridMarksInTmux,
    testing::Values(
        TMarksRun{"Colour", "", ColourTerminal, {7, 4}, {15, 6}, {11, 6}, {11, 4}, {4, 7}},
        TMarksRun{"BlackWhite", "bw", ColourTerminal, {7, 0}, {15, 0}, {15, 7}, {8, 7}, {0, 7}},
        TMarksRun{"TerminalWithoutColour",
                  "",
                  "TERM=vt100",
                  {-1, -1},
                  {-1, -1, true},
                  {-1, -1, true, true},
                  {-1, -1, false, true},
                  {-1, -1, false, false, true}}),
    [](const auto& instance) { return std::string(instance.param.Name); });

// The statistics' places: the first line under the heading, and where a percentage's bar
// begins.
constexpr int StatisticsFirstRow = 3;
constexpr int BarColumn = 73;

struct TStatisticsRun {
  const char* Name;
  const char* Arguments;
  const char* Environment;
  TLook Text, Filled, Rest;
};

void PrintTo(const TStatisticsRun& run, std::ostream* os) {
  *os << run.Name;
}

class StatisticsInTmux : public ClassGridInTmux,
                         public testing::WithParamInterface<TStatisticsRun> {};

// Homework 5 of the sample's 2nd quarter: 24 scores in, one missing, 81.3% of the points, which
// fill five of the six cells of its bar. A click on the bar's lower arrow scrolls a line; Esc
// goes back to the grade sheet.
TEST_P(StatisticsInTmux, TheFiguresAndBarsShowInEachPaletteAndTheBarScrolls) {
  const TStatisticsRun& run = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(run.Arguments, run.Environment));
  ASSERT_NO_FATAL_FAILURE(Press("M-v s", "Statistics: Biology - Period 3 (2nd Quarter)"));
  EXPECT_NE(screen.find("Use cursor keys to scroll, ESC to go back"), std::string::npos) << screen;
  ReadCells();
  EXPECT_EQ(Row(StatisticsFirstRow, 1, 78),
            " Homework 5              10     24       1   8.1    8.0   6   10  81.3% "
            "\u2588\u2588\u2588\u2588\u2588\u2591");
  const std::vector<TPaneCell>& line = cells[StatisticsFirstRow];
  EXPECT_TRUE(Is(line[2], run.Text)) << Described(line[2]);
  EXPECT_TRUE(Is(line[BarColumn], run.Filled)) << Described(line[BarColumn]);
  EXPECT_TRUE(Is(line[BarColumn + 5], run.Rest)) << Described(line[BarColumn + 5]);
  pane->SendBytes("\033[<0;80;23M\033[<0;80;23m");
  ASSERT_TRUE(Eventually([&] {
    ReadCells();
    return Row(StatisticsFirstRow, 1, 8) == " Quiz 4 ";
  })) << Row(StatisticsFirstRow);
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Press TAB to move into assignment list"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, StatisticsInTmux,
    testing::Values(TStatisticsRun{"Colour", "", ColourTerminal, {7, 4}, {11, 4}, {6, 4}},
                    TStatisticsRun{"BlackWhite", "bw", ColourTerminal, {7, 0}, {15, 0}, {7, 0}},
                    TStatisticsRun{
                        "Monochrome", "mono", "TERM=vt100", {-1, -1}, {-1, -1, true}, {-1, -1}}),
    [](const auto& instance) { return std::string(instance.param.Name); });

// In a window of 120 x 40 every line of the sample's statistics shows at once, the bars 46 cells
// long, and the term keys take the window to the 1st quarter.
TEST_F(ClassGridInTmux, TheStatisticsGrowWithTheWindowAndFollowTheTerm) {
  ASSERT_NO_FATAL_FAILURE(Start("", ColourTerminal));
  pane->Resize(120, 40);
  ASSERT_NO_FATAL_FAILURE(Press("M-v s", "Statistics: Biology - Period 3 (2nd Quarter)"));
  ASSERT_TRUE(pane->WaitFor(" No grade ", screen)) << screen;
  ReadCells();
  std::string bar;
  for (int i = 0; i < 37; ++i) bar += "\u2588";
  bar += "\u258C";
  for (int i = 0; i < 8; ++i) bar += "\u2591";
  EXPECT_EQ(Row(StatisticsFirstRow, BarColumn, 46), bar);
  ASSERT_NO_FATAL_FAILURE(Press("C-PPage", "Statistics: Biology - Period 3 (1st Quarter)"));
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Press TAB to move into assignment list"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

}  // namespace
