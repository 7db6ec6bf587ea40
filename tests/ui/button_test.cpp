#include "ui/button.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_fixture.h"
#include "ui/input_line.h"
#include "ui/keys.h"
#include "ui/list_box.h"

namespace {

// The save warning's shape: Cancel, No and Yes inserted in that order, Yes the default and
// focused, standing left to right as Yes, No, Cancel.
struct TWarning : TDialogBench {
  TWarning() {
    cancel = Add(std::make_unique<TButton>(TRect(35, 6, 45, 8), "Cancel", cmCancel, bfNormal));
    no = Add(std::make_unique<TButton>(TRect(20, 6, 30, 8), "~N~o", cmNo, bfNormal));
    yes = Add(std::make_unique<TButton>(TRect(5, 6, 15, 8), "~Y~es", cmYes, bfDefault));
  }

  TButton* cancel;
  TButton* no;
  TButton* yes;
};

class ButtonTest : public ::testing::Test, public TWarning {};

TEST(ButtonKeysTest, KeysPressTheRightButton) {
  enum TFocus { onCancel, onNo, onYes };
  struct Case {
    const char* What;
    TFocus Focus;
    uint16_t Key;
    uint16_t Result;
  };
  const Case cases[] = {
      {"Enter on the focused default", onYes, kbEnter, cmYes},
      {"Enter on a focused non-default button", onCancel, kbEnter, cmCancel},
      {"Space on a focused button", onNo, kbSpace, cmNo},
      {"a plain hot letter while a button has the focus", onCancel, CharToKeyCode('y'), cmYes},
      {"the upper-case hot letter", onYes, CharToKeyCode('N'), cmNo},
      {"an Alt hot letter", onCancel, kbAltN, cmNo},
      {"Esc", onNo, kbEsc, cmCancel},
  };
  for (const Case& c : cases) {
    TWarning w;
    TButton* focus[] = {w.cancel, w.no, w.yes};
    focus[c.Focus]->Select();
    w.term.Key(c.Key);
    EXPECT_EQ(w.Exec(), c.Result) << c.What;
    EXPECT_FALSE(w.term.Exhausted()) << c.What;
  }
}

// Ń comes from the terminal as N folded, which is no letter the teacher typed: it presses no
// button and beeps, as before the code page's letters were folded.
TEST_F(ButtonTest, AFoldedLetterPressesNoButton) {
  term.Send("\xc5\x83");
  term.Key(kbEsc);
  EXPECT_EQ(Exec(), cmCancel);
  EXPECT_EQ(term.Beeps(), 1);
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(ButtonTest, PlainLetterPressesAButtonPastAList) {
  TStringCollection names;
  names.Insert("ALG");
  names.Insert("NOTES");
  auto* list = Add(std::make_unique<TListBox>(TRect(2, 2, 12, 5), 1, nullptr));
  list->NewList(&names);
  term.Key(kbDown);
  term.Type("n");
  EXPECT_EQ(Exec(), cmNo);
  EXPECT_EQ(list->Focused(), 1);
}

TEST_F(ButtonTest, ClickPressesOnlyWhenReleasedOverTheButton) {
  term.MouseDown(Global(22, 6));
  term.MouseUp(Global(40, 12));
  term.Then([&] { EXPECT_EQ(dialog->Current(), no); });
  term.Click(Global(36, 6));
  EXPECT_EQ(Exec(), cmCancel);
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(dialog->Current(), cancel);
}

TEST_F(ButtonTest, LooksShowFocusDefaultAndShadow) {
  no->Select();
  term.Then([&] {
    EXPECT_EQ(Text(5, 6, 10), "   Yes   \xDC");
    EXPECT_EQ(Text(5, 7, 10), " \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF");
    EXPECT_EQ(Attr(20, 6), Role(12));  // focused
    EXPECT_EQ(Attr(23, 6), Role(14));  // its hot letter
    EXPECT_EQ(Attr(35, 6), Role(10));  // normal
    EXPECT_EQ(Attr(44, 6), Role(15));  // shadow
    // With another button focused the default one looks like any other.
    EXPECT_EQ(Attr(5, 6), Role(10));
  });
  term.Key(kbTab);
  term.Then([&] {
    ASSERT_EQ(dialog->Current(), yes);
    EXPECT_EQ(Attr(5, 6), Role(12));
  });
  Exec();
}

TEST_F(ButtonTest, DefaultLookWhileAnotherKindOfViewHasTheFocus) {
  Add(std::make_unique<TInputLine>(TRect(5, 3, 25, 4), 20));
  Exec();
  EXPECT_EQ(Attr(5, 6), Role(11));
  EXPECT_EQ(Attr(20, 6), Role(10));
}

TEST_F(ButtonTest, PressedButtonMovesOntoItsShadowWhileHeld) {
  term.MouseDown(Global(22, 6));
  term.Then([&] {
    EXPECT_EQ(Text(20, 6, 10), "    No    ");
    EXPECT_EQ(Text(20, 7, 10), "          ");
  });
  term.MouseMove(Global(22, 9));
  term.Then([&] { EXPECT_EQ(Text(20, 6, 10), "   No    \xDC"); });
  term.MouseUp(Global(22, 9));
  EXPECT_EQ(Exec(), cmCancel);
  EXPECT_TRUE(term.Exhausted());  // let go off the button: nothing was pressed
}

TEST_F(ButtonTest, DisabledCommandDimsTheButtonAndMakesItInert) {
  TView::DisableCommand(cmOK);
  auto* ok = Add(std::make_unique<TButton>(TRect(5, 10, 15, 12), "~O~K", cmOK, bfNormal));
  EXPECT_EQ(dialog->Current(), yes);  // a dimmed button takes no focus
  term.Then([&] {
    EXPECT_EQ(Attr(5, 10), Role(13));
    EXPECT_EQ(Attr(9, 10), Role(13));  // the hot letter dims too
  });
  term.Type("o");
  term.Key(kbAltO);
  term.Click(Global(8, 10));
  term.Then([&] {
    EXPECT_EQ(dialog->Current(), yes);
    TView::EnableCommand(cmOK);
  });
  // The change reaches the views with the next idle pass, which comes before the next key.
  term.Key(kbNoKey);
  term.Then([&] { EXPECT_EQ(Attr(5, 10), Role(10)); });
  term.Key(kbAltO);
  EXPECT_EQ(Exec(), cmOK);
  EXPECT_FALSE(ok->GetState(sfDisabled));
  EXPECT_FALSE(term.Exhausted());
}

}  // namespace
