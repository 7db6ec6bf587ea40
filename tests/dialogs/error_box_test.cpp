#include "dialogs/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "terminal/headless_terminal.h"
#include "ui/app_fixture.h"
#include "ui/keys.h"

namespace {

struct BoxCase {
  std::string text;
  int width;   // the box's, frame included
  int okLeft;  // the OK button's left edge, in box coordinates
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
    const int left = (80 - c.width) / 2;
    const int top = 1 + (23 - 8) / 2;
    term.Then([&] {
      EXPECT_EQ(term.CharAt(left, top), 0xC9) << c.text;
      EXPECT_EQ(term.CharAt(left + c.width - 1, top + 7), 0xBC) << c.text;
      // No title: the top edge holds the close icon and lines only.
      const std::string edge = term.RowText(top).substr(left, c.width);
      EXPECT_EQ(edge.find_first_not_of("\xC9\xCD[\xFE]\xBB"), std::string::npos) << c.text;
      EXPECT_EQ(term.RowText(top + 2).substr(left + 3, c.text.size()), c.text);
      EXPECT_EQ(term.RowText(top + 4).substr(left + c.okLeft, 10), "   OK    \xDC") << c.text;
      EXPECT_EQ(app.TopView()->GetHelpCtx(), 1023) << c.text;
    });
    term.Key(kbEnter);
    ShowErrorBox(c.text);
    // Closed by its own key, not by the end of the script.
    EXPECT_FALSE(term.Exhausted()) << c.text;
  }
}

TEST(ErrorBoxTest, EscAndAClickOnOkCloseItToo) {
  for (bool esc : {true, false}) {
    THeadlessTerminal term;
    TTestApp app(term);
    if (esc) {
      term.Key(kbEsc);
    } else {
      term.Click({(80 - 20) / 2 + 8, 1 + 7 + 4});
    }
    ShowErrorBox("MS/DOS Error 2");
    EXPECT_FALSE(term.Exhausted()) << (esc ? "Esc" : "click");
  }
}

}  // namespace
