/*
 * Puts two labelled input lines in a dialog and checks that a label is coloured by the focus of
 * its linked control, and that a click on it or its Alt letter moves the focus there. Each test
 * first queues keys, clicks and Then checks on the terminal; Exec then runs the dialog through
 * them.
 */
#include "ui/label.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_fixture.h"
#include "ui/input_line.h"
#include "ui/keys.h"

namespace {

// Two fields with their labels above them, the second one focused last.
struct TTwoFields : TDialogBench {
  TTwoFields() {
    name_ = Add(std::make_unique<TInputLine>(TRect(5, 3, 25, 4), 20));
    Add(std::make_unique<TLabel>(TRect(5, 2, 25, 3), "~C~lass name", name_));
    points_ = Add(std::make_unique<TInputLine>(TRect(30, 3, 40, 4), 8));
    Add(std::make_unique<TLabel>(TRect(30, 2, 40, 3), "Points", points_));
  }

  TInputLine* name_;
  TInputLine* points_;
};

class LabelTest : public ::testing::Test, public TTwoFields {};

TEST_F(LabelTest, HighlightFollowsTheLinkedControl) {
  term.Then([&] {
    EXPECT_EQ(Text(5, 2, 12), " Class name ");
    EXPECT_EQ(Attr(6, 2), Role(9));   // hot letter
    EXPECT_EQ(Attr(7, 2), Role(7));   // normal
    EXPECT_EQ(Attr(31, 2), Role(8));  // its field has the focus
  });
  // points_ starts with the focus, so Shift-Tab goes back to name_ and the two labels swap
  // colours.
  term.Key(kbShiftTab);
  term.Then([&] {
    ASSERT_EQ(dialog->Current(), name_);
    EXPECT_EQ(Attr(7, 2), Role(8));
    EXPECT_EQ(Attr(31, 2), Role(7));
  });
  Exec();
  // With equal roles the colour checks above would pass even if no label changed.
  EXPECT_NE(Role(7), Role(8));
}

TEST(LabelLinkTest, ClickOrHotKeyFocusesTheLinkedControl) {
  struct Case {
    const char* How;
    bool Click;
    uint16_t Key;
  };
  const Case cases[] = {{"click", true, 0}, {"Alt letter", false, kbAltC}};
  for (const Case& c : cases) {
    TTwoFields f;
    if (c.Click) {
      f.term.Click(f.Global(10, 2));
    } else {
      f.term.Key(c.Key);
    }
    // The text shows where the focus went: it must land in name_ and leave points_ empty.
    f.term.Type("Bio");
    f.term.Then([&] { EXPECT_EQ(f.dialog->Current(), f.name_) << c.How; });
    f.Exec();
    EXPECT_EQ(f.name_->Text(), "Bio") << c.How;
    EXPECT_EQ(f.points_->Text(), "") << c.How;
  }
}

TEST_F(LabelTest, PlainHotLetterIsTypedIntoTheFocusedField) {
  // The other label's hot letter is c, but without Alt the focused input line gets it as text.
  points_->Select();
  term.Type("c");
  term.Then([&] { EXPECT_EQ(dialog->Current(), points_); });
  Exec();
  EXPECT_EQ(points_->Text(), "c");
}

}  // namespace
