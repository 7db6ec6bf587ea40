// The Progress report dialog in a real terminal (a tmux pane of 80 x 25) on the sample class, in
// every palette: opened from the Reports menu by its keys and by the mouse, its hints, and the
// whole class saved as a PDF beside the class file by clicks alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pane_session.h"
#include "support/scratch_dir.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";
const std::string StatusKeys = " F1 Help  F10 Menu  Alt-X Exit \u2502 ";

// The dialog's place at 80 x 25, and the places in it that the mouse uses.
constexpr int DialogX = 18;
constexpr int DialogY = 4;
constexpr int WholeClassY = DialogY + 4;
constexpr int NameY = DialogY + 11;
constexpr int OkY = DialogY + 13;

bool SameLook(const TPaneCell& a, const TPaneCell& b) {
  return a.Foreground == b.Foreground && a.Background == b.Background && a.Bold == b.Bold &&
         a.Reverse == b.Reverse;
}

class ProgressDialogInTmux : public testing::TestWithParam<const char*>, public TPaneSession {
 protected:
  void SetUp() override {
    const std::string sample = ReadFile(TALLYRA_SAMPLE_CLASS);
    ASSERT_EQ(sample.size(), 26'200u);
    pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, GetParam(), ColourTerminal,
        [&](const std::string& dir) { WriteFile(dir + "/SAMPLE.TY", sample); });
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology - Period 3 (2nd Quarter)"));
  }

  TPaneCell CellAt(int x, int y) {
    return pane->Cells().at(static_cast<size_t>(y)).at(static_cast<size_t>(x));
  }
};

// Alt-R P opens the dialog on the highlighted student, in the dialog colours with the file name
// in a field's; Esc closes it. The mouse opens it again from the menu bar, chooses the whole
// class, whose file name follows, and OK saves SAMPLE.pdf.
TEST_P(ProgressDialogInTmux, OpensByKeysAndByTheMouseAndSavesTheClassBesideItsFile) {
  ASSERT_NO_FATAL_FAILURE(Press("M-r", "Progress report..."));
  ASSERT_NO_FATAL_FAILURE(Press("p", "Abbott_Grace.pdf"));
  EXPECT_NE(screen.find("(\u2022) Student  Abbott, Grace"), std::string::npos) << screen;
  EXPECT_NE(screen.find(StatusKeys + "Report on the highlighted student alone"), std::string::npos)
      << screen;
  const TPaneCell body = CellAt(DialogX + 2, DialogY + 1);
  EXPECT_FALSE(SameLook(CellAt(DialogX + 5, NameY), body));
  ASSERT_NO_FATAL_FAILURE(Press("Escape", StatusKeys + "Press TAB to move into assignment list"));
  EXPECT_EQ(screen.find("Progress report"), std::string::npos) << screen;

  // Reports stands on the menu bar from column 34; its last item on the sixth row of its box.
  ASSERT_NO_FATAL_FAILURE(Click(37, 0, "Progress report..."));
  ASSERT_NO_FATAL_FAILURE(Click(40, 7, "Abbott_Grace.pdf"));
  EXPECT_TRUE(SameLook(CellAt(DialogX + 2, DialogY + 1), body));
  ASSERT_NO_FATAL_FAILURE(Click(DialogX + 8, WholeClassY, "SAMPLE.pdf"));
  ASSERT_NO_FATAL_FAILURE(Click(DialogX + 12, OkY, "Saved SAMPLE.pdf (25 pages)"));
  EXPECT_EQ(ReadFile(pane->Folder() + "/SAMPLE.pdf").substr(0, 5), "%PDF-");
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ProgressDialogInTmux, testing::Values("color", "bw", "mono"),
                         [](const auto& instance) { return std::string(instance.param); });

}  // namespace
