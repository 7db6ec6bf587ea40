// The built program in a tmux window that changes size while it runs: laid out again at every
// size of at least 80 x 25, and behind the notice of a smaller one, deaf to every key and click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/class_record.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "pane_session.h"
#include "support/scratch_dir.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";
constexpr int Students = 7;

// Seven students without scores, one quiz of 10 points in the first quarter.
std::string QuizClass() {
  TClassRecord record{};
  TClassBuilder b(record, "Biology");
  for (int s = 1; s <= Students; ++s) b.Student("Student " + std::to_string(s));
  b.Assignment(1, "Quiz", 10, 1);
  return RecordBytes(record);
}

const std::string Refused = "Keys and clicks do nothing until it is larger.";

std::vector<std::string> Rows(const std::string& pane) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = pane.find('\n', start)) != std::string::npos; start = end + 1) {
    rows.push_back(pane.substr(start, end - start));
  }
  return rows;
}

bool Has(const std::string& pane, const std::string& text) {
  return pane.find(text) != std::string::npos;
}

class WholeWindowInTmux : public testing::Test, public TPaneSession {
 protected:
  // The program in an 80 x 25 window, with the class open in the grade sheet.
  void StartOnTheClass() {
    pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, "", ColourTerminal,
        [&](const std::string& dir) { WriteFile(dir + "/BIO.TY", original); });
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology (1st Quarter)"));
  }

  // Waits until the program has laid itself out at the window's size: the notice of a small
  // one, the status line on the bottom row of a large one.
  void WaitForSize(int width, int height) {
    const bool small = width < 80 || height < 25;
    const std::string size =
        "This one is " + std::to_string(width) + " x " + std::to_string(height) + ".";
    ASSERT_TRUE(pane->WaitUntilShown(
        [&](const std::string& s) {
          const std::vector<std::string> rows = Rows(s);
          if (small) return Has(s, size);
          return static_cast<int>(rows.size()) == height &&
                 rows.back().rfind(" F1 Help  F10 Menu  Alt-X Exit", 0) == 0;
        },
        screen))
        << width << " x " << height << ":\n"
        << screen;
  }

  // What a teacher types at a small window, meant for the grade sheet: a score for the next
  // student, a click and the question of Alt-X. None of it may arrive.
  void TypeBehindTheNotice() {
    pane->SendKeys("Down Tab Enter 9 Enter");
    pane->SendBytes("\x1b[<0;2;1M\x1b[<0;2;1m");
    pane->SendKeys("M-x");
    // Where the keys did reach the program, the test goes on to show what they did.
    EXPECT_TRUE(pane->WaitUntilShown([](const std::string& s) { return Has(s, Refused); }, screen))
        << screen;
  }

  const std::string original = QuizClass();
};

TEST_F(WholeWindowInTmux, KeysClicksAndTheQuestionOfAltXDoNothingBehindTheNotice) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheClass());
  const std::string before = screen;
  pane->Resize(70, 20);
  ASSERT_NO_FATAL_FAILURE(WaitForSize(70, 20));
  EXPECT_TRUE(Has(screen, "Tallyra needs a terminal of 80 x 25 characters.")) << screen;
  ASSERT_NO_FATAL_FAILURE(TypeBehindTheNotice());
  pane->Resize(80, 25);
  ASSERT_TRUE(pane->WaitUntil([&](const std::string& s) { return s == before; }, screen))
      << "expected\n"
      << before << "shown\n"
      << screen;
  // Nothing changed: Alt-X ends the program without a question, and the class is as it was.
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
  EXPECT_EQ(ReadFile(pane->Folder() + "/BIO.TY"), original);
}

// The cursor as tmux reports it: "x,y shown", x and y counted in cells from 0.
std::string Cursor(TTmuxPane& pane) {
  return pane.Format("#{cursor_x},#{cursor_y} #{cursor_flag}");
}

// The same for a cursor `offset` cells after where `text` begins on the pane.
std::string CursorAt(TTmuxPane& pane, const std::u32string& text, int offset, bool shown) {
  const auto rows = pane.Cells();
  for (size_t y = 0; y < rows.size(); ++y) {
    std::u32string line;
    for (const TPaneCell& c : rows[y]) line += c.Ch;
    if (const size_t x = line.find(text); x != std::u32string::npos) {
      return std::to_string(static_cast<int>(x) + offset) + "," + std::to_string(y) +
             (shown ? " 1" : " 0");
    }
  }
  return "nowhere";
}

// Screen readers and magnifiers follow the terminal's own cursor: it stands on what has the
// focus, hidden on the lines of a list and the items of a menu, shown in a field.
TEST_F(WholeWindowInTmux, TheCursorStandsOnTheFocusedItem) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheClass());
  EXPECT_EQ(Cursor(*pane), CursorAt(*pane, U"Student 1", 0, false));
  ASSERT_NO_FATAL_FAILURE(Press("Tab Enter", "Student Score"));
  EXPECT_TRUE(pane->WaitForFormat("#{cursor_flag}", "1"));
  // The empty score field, nine cells before the points it is out of.
  EXPECT_EQ(Cursor(*pane), CursorAt(*pane, U"(10 possible)", -9, true));
  ASSERT_NO_FATAL_FAILURE(Press("Escape M-c", "Make class..."));
  EXPECT_TRUE(pane->WaitForFormat("#{cursor_flag}", "0"));
  EXPECT_EQ(Cursor(*pane), CursorAt(*pane, U"Make class...", 0, false));
  ASSERT_NO_FATAL_FAILURE(Press("Down", "Open a class or make a new class"));
  EXPECT_EQ(Cursor(*pane), CursorAt(*pane, U"Open class...", 0, false));
}

// The keys of the grade sheet in batches, each entering a score: batch i gives student
// i mod 7 + 1 the score i mod 10 on the quiz, from the student line, and goes back to it.
struct TBatch {
  std::string Start;   // up to the score dialog
  std::string Finish;  // the score and Enter
  std::string Student;
  std::string Line;  // the quiz's line for that student afterwards
};

TBatch Batch(int i) {
  const int score = i % 10;
  const std::string percent = std::to_string(score * 10) + "%";
  return {std::string(i % Students == 0 ? "Home" : "Down") + " Tab Enter",
          std::to_string(score) + " Enter Tab", "Student " + std::to_string(i % Students + 1),
          "Quiz                   " + std::to_string(score) + "/ 10" +
              std::string(6 - percent.size(), ' ') + percent};
}

bool BatchDone(const std::string& s, const TBatch& b) {
  return Has(s, b.Student) && Has(s, b.Line) && !Has(s, "Student Score");
}

// Two hundred changes of size between 70 x 20, 80 x 25 and 200 x 60 and sizes close to them, in
// bursts, as a window dragged by its corner gives them, with the keys of scores between them, one
// score dialog at a time left open over the changes of size. The class, saved, is what the same
// keys give in a window that never changes size, and nothing typed behind the notice arrived.
TEST_F(WholeWindowInTmux, TwoHundredChangesOfSizeLoseNoKeyAndLetNoneThroughTheNotice) {
  struct TSize {
    int Width, Height;
  };
  const TSize sizes[] = {{70, 20}, {80, 25}, {200, 60}};
  ASSERT_NO_FATAL_FAILURE(StartOnTheClass());
  int resizes = 0;
  int batches = 0;
  bool dialogOpen = false;
  const auto finish = [&] {
    const TBatch b = Batch(batches++);
    pane->SendKeys(b.Finish);
    ASSERT_TRUE(pane->WaitUntilShown([&](const std::string& s) { return BatchDone(s, b); }, screen))
        << screen;
    dialogOpen = false;
  };
  const auto start = [&] {
    const TBatch b = Batch(batches);
    pane->SendKeys(b.Start);
    ASSERT_TRUE(pane->WaitUntilShown(
        [&](const std::string& s) { return Has(s, b.Student) && Has(s, "Student Score"); }, screen))
        << screen;
    dialogOpen = true;
  };
  for (int round = 0; resizes < 200; ++round) {
    for (int k = 0; k < 5 + round % 9; ++k) {
      const TSize& between = sizes[resizes++ % 3];
      pane->Resize(between.Width, between.Height);
    }
    // tmux hands the program each size in turn, a moment apart, so the burst ends at a size of
    // its own: the program shows it only once it has been through all of them.
    const int off = 1 + round % 4;
    const TSize ends[] = {{70, 20 - off}, {80 + off, 25}, {200 - off, 60}};
    const TSize at = ends[round % 3];
    pane->Resize(at.Width, at.Height);
    ++resizes;
    ASSERT_NO_FATAL_FAILURE(WaitForSize(at.Width, at.Height));
    if (at.Width < 80) {
      ASSERT_NO_FATAL_FAILURE(TypeBehindTheNotice());
      continue;
    }
    if (dialogOpen) {
      ASSERT_NO_FATAL_FAILURE(finish());
    }
    for (int k = 0; k < 2; ++k) {
      ASSERT_NO_FATAL_FAILURE(start());
      ASSERT_NO_FATAL_FAILURE(finish());
    }
    if (round % 2 == 1) {
      ASSERT_NO_FATAL_FAILURE(start());
    }
  }
  pane->Resize(80, 25);
  ASSERT_NO_FATAL_FAILURE(WaitForSize(80, 25));
  if (dialogOpen) {
    ASSERT_NO_FATAL_FAILURE(finish());
  }
  pane->SendKeys("F2");
  ASSERT_TRUE(Eventually([&] { return ReadFile(pane->Folder() + "/BIO.TY") != original; }));
  const std::string resized = ReadFile(pane->Folder() + "/BIO.TY");
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));

  // The same batches in a window that stays 80 x 25.
  ASSERT_NO_FATAL_FAILURE(StartOnTheClass());
  for (int i = 0; i < batches; ++i) {
    const TBatch b = Batch(i);
    pane->SendKeys(b.Start + " " + b.Finish);
    ASSERT_TRUE(pane->WaitUntilShown([&](const std::string& s) { return BatchDone(s, b); }, screen))
        << screen;
  }
  pane->SendKeys("F2");
  ASSERT_TRUE(Eventually([&] { return ReadFile(pane->Folder() + "/BIO.TY") != original; }));
  EXPECT_GE(batches, 20);
  EXPECT_EQ(resized, ReadFile(pane->Folder() + "/BIO.TY"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

// A larger window shows more of the class at once: at 120 x 40 the grade sheet's assignments
// stand in columns of 30 rows, a whole term of 60 on one screen.
TEST(WholeWindowGradeSheetInTmux, AWholeTermOfSixtyOnOneScreenAt120By40) {
  TOpenClass full;
  BuildFullClass(full);
  const std::string bytes = RecordBytes(full.ClassRec);
  TTmuxPane pane(120, 40, TALLYRA_PROGRAM, "", ColourTerminal,
                 [&](const std::string& dir) { WriteFile(dir + "/FULL.TY", bytes); });
  ASSERT_EQ(pane.Problem(), "");
  std::string screen;
  ASSERT_TRUE(pane.WaitFor("Version 1.1", screen)) << screen;
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor("Open Class", screen)) << screen;
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor("Full Class (4th Quarter)", screen)) << screen;
  const std::vector<std::string> rows = Rows(screen);
  ASSERT_EQ(rows.size(), 40u) << screen;
  // Window row 6 is screen row 7; the rows of the pane end above the empty row over the frame.
  // The pane's text starts after the frame's line, three bytes in UTF-8, and three blanks.
  EXPECT_EQ(rows[7].find("Work 1 "), 6u) << screen;
  EXPECT_EQ(rows[36].find("Work 30 "), 6u) << screen;
  EXPECT_NE(rows[7].find("Work 31 "), std::string::npos) << screen;
  EXPECT_NE(rows[36].find("Work 60 "), std::string::npos) << screen;
  EXPECT_EQ(rows[37].find("Work"), std::string::npos) << screen;
  EXPECT_EQ(rows[38].rfind("╚◄", 0), 0u) << screen;
}

}  // namespace
