#include "dialogs/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"

namespace {

struct BoxCase {
  std::string Text;
  int Width;   // the box's, frame included
  int OkLeft;  // the OK button's left edge, in box coordinates
};

// The box is centred on the desktop of rows 1 to 23; its OK button sits under the middle.
TEST(ErrorBoxTest, IsJustWideEnoughForItsTextWithOkUnderTheMiddle) {
  const BoxCase cases[] = {
      {"MS/DOS Error 2", 20, 5},
      {"Error 19 - Disk is write-protected", 40, 15},
      {"Percents cannot exceed 100", 32, 11},
  };
  for (const BoxCase& c : cases) {
    THeadlessTerminal term;
    TTestApp app(term);
    const TPoint box = TDialogsBench::DialogOrigin(c.Width, 8);
    const int left = box.x;
    const int top = box.y;
    term.Then([&] {
      EXPECT_EQ(term.CharAt(left, top), 0xC9) << c.Text;
      EXPECT_EQ(term.CharAt(left + c.Width - 1, top + 7), 0xBC) << c.Text;
      // No title: the top edge holds the close icon and lines only.
      const std::string edge = term.RowText(top).substr(left, c.Width);
      EXPECT_EQ(edge.find_first_not_of("\xC9\xCD[\xFE]\xBB"), std::string::npos) << c.Text;
      EXPECT_EQ(term.RowText(top + 2).substr(left + 3, c.Text.size()), c.Text);
      EXPECT_EQ(term.RowText(top + 4).substr(left + c.OkLeft, 10), "   OK    \xDC") << c.Text;
      EXPECT_EQ(app.TopView()->GetHelpCtx(), 1023) << c.Text;
    });
    term.Key(kbEnter);
    ShowErrorBox(c.Text);
    // Closed by its own key, not by the end of the script.
    EXPECT_FALSE(term.Exhausted()) << c.Text;
  }
}

TEST(ErrorBoxTest, EscAndAClickOnOkCloseItToo) {
  for (bool esc : {true, false}) {
    THeadlessTerminal term;
    TTestApp app(term);
    if (esc) {
      term.Key(kbEsc);
    } else {
      // The OK button of "MS/DOS Error 2", 20 wide, stands from column 5 of row 4.
      term.Click(TDialogsBench::DialogOrigin(20, 8) + TPoint{8, 4});
    }
    ShowErrorBox("MS/DOS Error 2");
    EXPECT_FALSE(term.Exhausted()) << (esc ? "Esc" : "click");
  }
}

}  // namespace
