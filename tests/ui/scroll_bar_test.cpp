/*
 * Checks how a scroll bar draws itself, where its thumb stands and how it answers the mouse. Apart
 * from the thumb arithmetic, which needs no dialog, the bar sits in a dialog that records its
 * broadcasts. Mouse events and checks are queued on the terminal first and played in order by
 * Exec(), so a value in the middle of a gesture has to be read in a Then() step.
 */
#include "ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "control_fixture.h"

namespace {

// Records the bar's news as its owner hears it.
class TBarOwner : public TDialog {
 public:
  TBarOwner() : TDialog(TRect(0, 0, 60, 16), "") {}

  // Notes the command before the base class gets the event, so nothing the dialog does with it can
  // keep it off the list.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && (event.Message.Command == cmScrollBarChanged ||
                                      event.Message.Command == cmScrollBarClicked)) {
      news.push_back(event.Message.Command);
    }
    TDialog::HandleEvent(event);
  }

  std::vector<uint16_t> news;
};

struct TBarBench : TDialogBench {
  explicit TBarBench(const TRect& bounds) {
    auto owner = std::make_unique<TBarOwner>();
    // Taken before the move: the dialog member owns the object afterwards, and this pointer only
    // observes it.
    listener = owner.get();
    dialog = std::move(owner);
    bar = Add(std::make_unique<TScrollBar>(bounds));
    bar->SetParams(50, 0, 100, 20, 3);
    // Drops whatever SetParams announced, so that a test counts only the news of its own clicks.
    listener->news.clear();
  }

  TBarOwner* listener;
  TScrollBar* bar;
};

TEST(ScrollBarTest, DrawsArrowsPageAndThumb) {
  TBarBench h(TRect(1, 2, 13, 3));  // 12 wide: ten cells between the arrows
  TScrollBar* v = h.Add(std::make_unique<TScrollBar>(TRect(20, 2, 21, 8)));
  v->SetParams(0, 0, 9, 1, 1);
  h.Exec();
  EXPECT_EQ(h.Text(1, 2, 12), "\x11\xB1\xB1\xB1\xB1\xB1\xFE\xB1\xB1\xB1\xB1\x10");
  EXPECT_EQ(h.Attr(2, 2), h.Role(4));
  EXPECT_EQ(h.Attr(1, 2), h.Role(5));
  EXPECT_EQ(h.Attr(7, 2), h.Role(5));
  const uint8_t column[] = {0x1E, 0xFE, 0xB1, 0xB1, 0xB1, 0x1F};
  for (int y = 0; y < 6; ++y) EXPECT_EQ(h.Char(20, 2 + y), column[y]) << y;
}

TEST(ScrollBarTest, ThumbStandsAtTheValuesShareOfTheRange) {
  TScrollBar bar(TRect(0, 0, 12, 1));
  struct Case {
    int Value, Min, Max, Pos;
  };
  // Thumb positions run from 1 to 10, so 50 of 100 lies at 1 + 4.5, rounded up to 6. An empty
  // range gives cell 1; -3 and 99 are clamped.
  for (const Case c : {Case{0, 0, 100, 1}, Case{100, 0, 100, 10}, Case{50, 0, 100, 6},
                       Case{5, 5, 5, 1}, Case{-3, 0, 10, 1}, Case{99, 0, 10, 10}}) {
    bar.SetParams(c.Value, c.Min, c.Max, 1, 1);
    EXPECT_EQ(bar.ThumbPos(), c.Pos) << c.Value << " of " << c.Min << ".." << c.Max;
    EXPECT_GE(bar.Value(), c.Min);
    EXPECT_LE(bar.Value(), c.Max);
  }
}

TEST(ScrollBarTest, ClicksStepByArrowAndPage) {
  struct Case {
    const char* What;
    int X;
    int Value;
  };
  // Value 50 of 0..100 puts the thumb on cell 6 of the 12-wide bar at x 1.
  const Case cases[] = {
      {"left arrow", 1, 47},  {"right arrow", 12, 53},         {"page left", 3, 30},
      {"page right", 10, 70}, {"thumb without moving", 7, 50},
  };
  for (const Case& c : cases) {
    TBarBench b(TRect(1, 2, 13, 3));
    b.term.Click(b.Global(c.X, 2));
    b.Exec();
    EXPECT_EQ(b.bar->Value(), c.Value) << c.What;
    EXPECT_EQ(b.listener->news.front(), cmScrollBarClicked) << c.What;
    // The click is announced even if the value stays; a change adds a second broadcast.
    EXPECT_EQ(b.listener->news.size(), c.Value == 50 ? 1u : 2u) << c.What;
  }
}

TEST(ScrollBarTest, HeldButtonRepeatsAndAPageStepOfZeroStaysPut) {
  TBarBench b(TRect(1, 2, 13, 3));
  b.term.MouseDown(b.Global(12, 2));
  b.term.MouseAuto(b.Global(12, 2));
  b.term.MouseAuto(b.Global(30, 9));  // off the arrow: no step
  b.term.MouseAuto(b.Global(12, 2));
  b.term.MouseUp(b.Global(12, 2));
  // The press and two repeats count: 50 + 3 * 3 = 59.
  b.term.Then([&] {
    EXPECT_EQ(b.bar->Value(), 59);
    b.bar->SetStep(0, 1);
  });
  b.term.Click(b.Global(3, 2));
  b.Exec();
  EXPECT_EQ(b.bar->Value(), 59);
}

TEST(ScrollBarTest, DraggingTheThumbFollowsThePointer) {
  TBarBench b(TRect(1, 2, 13, 3));
  b.term.MouseDown(b.Global(7, 2));
  b.term.MouseMove(b.Global(2, 2));
  b.term.Then([&] { EXPECT_EQ(b.bar->Value(), 0); });
  b.term.MouseMove(b.Global(9, 5));  // off the bar, the column still counts
  // Column 9 is cell 8, seven of nine steps along: 700 / 9, rounded to 78.
  b.term.Then([&] { EXPECT_EQ(b.bar->Value(), 78); });
  b.term.MouseMove(b.Global(40, 2));
  b.term.MouseUp(b.Global(40, 2));
  b.Exec();
  EXPECT_EQ(b.bar->Value(), 100);
  EXPECT_EQ(b.term.Pending(), 0u);
}

}  // namespace
