// Undo and redo in a real terminal (a tmux pane of 80 x 25): a dropped student of the sample
// class comes back with every score of every term and goes again, a class undone back to its
// file ends without a question, and the Edit menu answers the mouse in every palette.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pane_session.h"
#include "support/scratch_dir.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";
const std::string StatusKeys = " F1 Help  F10 Menu  Alt-X Exit \u2502 ";

// The Edit menu's title on the menu bar, and its two items in the box below it, past their hot
// letters.
constexpr int EditTitleX = 43;
constexpr int ItemX = 45;
constexpr int UndoY = 2;
constexpr int RedoY = 3;

class UndoInTmux : public testing::Test, public TPaneSession {
 protected:
  void Start(const std::string& arguments = "") {
    sample = ReadFile(TALLYRA_SAMPLE_CLASS);
    ASSERT_EQ(sample.size(), 26'200u);
    pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, arguments, ColourTerminal,
        [&](const std::string& dir) { WriteFile(dir + "/SAMPLE.TY", sample); });
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
  }

  void OpenSample() {
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology - Period 3 (2nd Quarter)"));
  }

  // Waits until `text` has gone from the pane.
  void Gone(const std::string& keys, const std::string& text) {
    pane->SendKeys(keys);
    ASSERT_TRUE(pane->WaitUntil(
        [&](const std::string& s) { return s.find(text) == std::string::npos; }, screen))
        << "after " << keys << ", \"" << text << "\" stays on the pane:\n"
        << screen;
  }

  TPaneCell CellAt(int x, int y) {
    return pane->Cells().at(static_cast<size_t>(y)).at(static_cast<size_t>(x));
  }
  // The name in the grade sheet's student line.
  std::string StudentName() {
    const auto cells = pane->Cells();
    std::string name;
    for (size_t x = 4; x < 25; ++x) name += static_cast<char>(cells.at(3).at(x).Ch);
    return name.substr(0, name.find_last_not_of(' ') + 1);
  }
  std::string File() const { return ReadFile(pane->Folder() + "/SAMPLE.TY"); }

  std::string sample;
};

bool SameLook(const TPaneCell& a, const TPaneCell& b) {
  return a.Foreground == b.Foreground && a.Background == b.Background && a.Bold == b.Bold &&
         a.Reverse == b.Reverse;
}

TEST_F(UndoInTmux, ADroppedStudentComesBackWithEveryScoreAndGoesAgain) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(OpenSample());
  ASSERT_NO_FATAL_FAILURE(Press("M-s d", "Abbott, Grace"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Drop Abbott, Grace"));
  ASSERT_NO_FATAL_FAILURE(Press("y", "Achebe, Ngozi"));
  EXPECT_EQ(screen.find("Abbott"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("C-z", "Undone: drop of Abbott, Grace"));
  EXPECT_EQ(StudentName(), "Abbott, Grace") << screen;
  // Saved as it is now, the class is the sample byte for byte: every score of every term.
  pane->SendKeys("F2");
  ASSERT_TRUE(pane->WaitUntil([&](const std::string&) { return File() == sample; }, screen));
  ASSERT_NO_FATAL_FAILURE(Press("C-y", "Redone: drop of Abbott, Grace"));
  EXPECT_EQ(StudentName(), "Achebe, Ngozi") << screen;
  ASSERT_NO_FATAL_FAILURE(Press("C-z", "Undone: drop of Abbott, Grace"));
  // A change undone leaves the class as its file holds it: Alt-X asks nothing.
  ASSERT_NO_FATAL_FAILURE(Press("Tab Enter", "Student Score"));
  pane->SendBytes("5");
  ASSERT_NO_FATAL_FAILURE(Gone("Enter", "Student Score"));
  ASSERT_NO_FATAL_FAILURE(Press("C-z", "Undone: score of Abbott, Grace"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
  EXPECT_EQ(screen.find("has been changed"), std::string::npos) << screen;
  EXPECT_EQ(File(), sample);
}

class EditMenuInTmux : public UndoInTmux, public testing::WithParamInterface<const char*> {};

// The mouse opens the Edit menu and chooses from it; its items are dimmed as the Classes menu's
// are, and look as enabled ones do once there is a change to undo.
TEST_P(EditMenuInTmux, TheMouseOpensAndChoosesAndTheItemsDimAsOthersDo) {
  ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Gone("Escape", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Click(3, 0, "Save class"));
  // The Classes box stands from column 1: Open class on row 3, Save class on row 4.
  const TPaneCell enabled = CellAt(4, 3);
  const TPaneCell dimmed = CellAt(4, 4);
  ASSERT_NO_FATAL_FAILURE(Click(EditTitleX, 0, "Redo   Ctrl-Y"));
  EXPECT_NE(screen.find(StatusKeys + "Nothing to undo"), std::string::npos) << screen;
  EXPECT_TRUE(SameLook(CellAt(ItemX, RedoY), dimmed));
  ASSERT_NO_FATAL_FAILURE(Press("Escape Escape F3", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology - Period 3 (2nd Quarter)"));
  ASSERT_NO_FATAL_FAILURE(Press("Tab Enter", "Student Score"));
  pane->SendBytes("5");
  ASSERT_NO_FATAL_FAILURE(Gone("Enter", "Student Score"));
  ASSERT_NO_FATAL_FAILURE(Click(EditTitleX, 0, "Undo: score of Abbott, Grace on Homework 5"));
  ASSERT_NO_FATAL_FAILURE(Press("Down", StatusKeys + "Nothing to redo"));
  EXPECT_TRUE(SameLook(CellAt(ItemX, UndoY), enabled));
  ASSERT_NO_FATAL_FAILURE(Click(ItemX, UndoY, "Undone: score of Abbott, Grace"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

INSTANTIATE_TEST_SUITE_P(Palettes, EditMenuInTmux, testing::Values("color", "bw", "mono"),
                         [](const auto& instance) { return std::string(instance.param); });

}  // namespace
