/*
 * Places a pair of radio buttons with a label and an OK button in a dialog and checks choice,
 * focus, help context and drawing. The chosen item and the highlighted one move together, and the
 * choice travels as a 16-bit index through SetData and GetData. OK is added last and starts with
 * the focus, so tests that need the cluster focused select it or send it a key or click.
 */
#include "ui/radio_buttons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "control_fixture.h"
#include "ui/button.h"
#include "ui/keys.h"
#include "ui/label.h"

namespace {

// Base of a run of contexts: item n of the cluster answers with this value plus n.
constexpr uint16_t hcTermsPerYear = 1028;

// The class options' terms choice with its label and an OK button focused after it.
struct TTermsBench : TDialogBench {
  TTermsBench() {
    terms = Add(std::make_unique<TRadioButtons>(
        TRect(9, 6, 31, 8), std::vector<std::string>{"~3~ Trimesters", "~4~ Quarters"}));
    terms->HelpCtx = hcTermsPerYear;
    Add(std::make_unique<TLabel>(TRect(9, 5, 31, 6), "Terms per year", terms));
    ok = Add(std::make_unique<TButton>(TRect(8, 10, 18, 12), "OK", cmOK, bfDefault));
  }

  uint16_t Value() {
    // Starts from a value that is no item's index, so a GetData that wrote nothing could not pass
    // for choice 0.
    uint16_t v = 0xFFFF;
    terms->GetData(&v);
    return v;
  }

  TRadioButtons* terms;
  TButton* ok;
};

class RadioButtonsTest : public ::testing::Test, public TTermsBench {};

TEST_F(RadioButtonsTest, HelpContextIsItsOwnPlusTheHighlightedItem) {
  terms->Select();
  term.Then([&] {
    EXPECT_EQ(dialog->GetHelpCtx(), hcTermsPerYear);
    EXPECT_EQ(app.GetHelpCtx(), hcTermsPerYear);
  });
  term.Key(kbDown);
  term.Then([&] { EXPECT_EQ(dialog->GetHelpCtx(), hcTermsPerYear + 1); });
  Exec();
  // Item 1 is still highlighted here, so adding its index without exception would give hcNoContext
  // + 1.
  terms->HelpCtx = hcNoContext;
  EXPECT_EQ(terms->GetHelpCtx(), hcNoContext);  // no context stays none
}

TEST(RadioButtonsKeysTest, ArrowsHotLettersAndClicksChoose) {
  struct Case {
    const char* What;
    bool FocusCluster;
    uint16_t Start;
    std::vector<uint16_t> Keys;
    uint16_t Value;
  };
  // With two items each step past an end wraps: Ctrl-X twice goes 0, 1, 0 and Ctrl-E wraps back to
  // 1. A start value that differs from the result, as in the case of the plain 3, shows that the
  // key did the work.
  const Case cases[] = {
      {"Down chooses the next", true, 0, {kbDown}, 1},
      {"Down wraps round", true, 1, {kbDown}, 0},
      {"Up wraps round", true, 0, {kbUp}, 1},
      {"Ctrl-E and Ctrl-X", true, 0, {kbCtrlX, kbCtrlX, kbCtrlE}, 1},
      {"Right and Left in one column", true, 0, {kbRight, kbRight, kbLeft}, 1},
      {"plain hot letter while focused", true, 0, {CharToKeyCode('4')}, 1},
      {"Alt hot letter from a button", false, 0, {kbAlt4}, 1},
      {"plain hot letter from a button", false, 1, {CharToKeyCode('3')}, 0},
      {"Space presses the highlighted item", true, 1, {kbSpace}, 1},
      {"other letters choose nothing", true, 0, {CharToKeyCode('q')}, 0},
  };
  for (const Case& c : cases) {
    TTermsBench b;
    b.terms->SetData(&c.Start);
    // Otherwise the focus stays on OK, and the hot letter has to find the cluster from there.
    if (c.FocusCluster) b.terms->Select();
    for (uint16_t k : c.Keys) b.term.Key(k);
    b.term.Then([&] { EXPECT_EQ(b.Value(), c.Value) << c.What; });
    b.Exec();
  }
}

TEST_F(RadioButtonsTest, HotLetterFromElsewhereMovesTheFocus) {
  term.Key(kbAlt4);
  term.Then([&] {
    EXPECT_EQ(dialog->Current(), terms);
    EXPECT_EQ(terms->Sel(), 1);
  });
  Exec();
}

TEST_F(RadioButtonsTest, ClickChoosesTheItemUnderThePointer) {
  // Row 7 is the second row of a cluster that starts at 6, so this is item 1; the click may fall
  // on the text as well as on the icon.
  term.Click(Global(16, 7));
  term.Then([&] {
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(dialog->Current(), terms);
  });
  term.Click(Global(10, 6));
  term.Then([&] { EXPECT_EQ(Value(), 0); });
  Exec();
}

TEST_F(RadioButtonsTest, DrawsIconsMarkAndHighlight) {
  const uint16_t quarters = 1;
  terms->SetData(&quarters);
  term.Then([&] {
    EXPECT_EQ(Text(9, 6, 19), " ( ) 3 Trimesters  ");
    EXPECT_EQ(Text(9, 7, 19), " (\x07) 4 Quarters    ");
    // The three colours are 16 for an item, 17 for the highlighted one while the cluster has the
    // focus, and 18 for a hot letter.
    EXPECT_EQ(Attr(9, 7), Role(16));   // not focused: no highlight
    EXPECT_EQ(Attr(14, 6), Role(18));  // hot letter
  });
  term.Key(kbShiftTab);
  term.Then([&] {
    ASSERT_EQ(dialog->Current(), terms);
    EXPECT_EQ(Attr(9, 7), Role(17));
    EXPECT_EQ(Attr(16, 7), Role(17));
    EXPECT_EQ(Attr(9, 6), Role(16));
    // The caret stands on the mark between the parentheses, two cells from the cluster's left edge
    // at 9.
    EXPECT_EQ(term.Screen().Caret.Where, Global(11, 7));
  });
  Exec();
}

TEST(ClusterDataTest, ValueIsSixteenBitsAndChoosesTheHighlight) {
  TRadioButtons r(TRect(0, 0, 20, 4), {"a", "b", "c", "d"});
  // The size must match the uint16_t that SetData reads and GetData writes; a larger one would run
  // past the caller's variable.
  EXPECT_EQ(r.DataSize(), 2u);
  const uint16_t three = 3;
  r.SetData(&three);
  EXPECT_EQ(r.Value(), 3);
  EXPECT_EQ(r.Sel(), 3);
}

}  // namespace
