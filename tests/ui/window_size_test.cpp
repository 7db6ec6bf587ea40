// The whole terminal window: views that follow their owner's size, an application as large as
// its terminal and laid out again when the terminal changes size, and the notice of a terminal
// too small, behind which no key or click reaches the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "support/screen_text.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/keys.h"
#include "ui/list_viewer.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace {

struct TGrowCase {
  const char* What;
  uint8_t Mode;
  uint16_t Options;
  TRect Before;  // in an owner of 40 x 20
  TRect After;   // in the owner grown to 60 x 30
};

TEST(GrowMode, EachEdgeKeepsItsDistanceFromTheOwnersSideItFollows) {
  const TGrowCase cases[] = {
      {"stays", 0, 0, {2, 3, 10, 5}, {2, 3, 10, 5}},
      {"fills", gmFill, 0, {1, 1, 39, 19}, {1, 1, 59, 29}},
      {"across the top row", gmRightEdge, 0, {0, 0, 40, 1}, {0, 0, 60, 1}},
      {"across the bottom row",
       gmTopEdge | gmRightEdge | gmBottomEdge,
       0,
       {0, 19, 40, 20},
       {0, 29, 60, 30}},
      {"with the bottom right corner",
       gmLeftEdge | gmTopEdge | gmRightEdge | gmBottomEdge,
       0,
       {30, 15, 38, 18},
       {50, 25, 58, 28}},
      {"down the right column",
       gmLeftEdge | gmRightEdge | gmBottomEdge,
       0,
       {39, 1, 40, 19},
       {59, 1, 60, 29}},
      {"centred at its size", 0, ofCentered, {10, 5, 30, 15}, {20, 10, 40, 20}},
      {"centred across, kept down", 0, ofCenterX, {10, 5, 30, 15}, {20, 5, 40, 15}},
      {"centred and grown", gmFill, ofCentered, {10, 5, 30, 15}, {10, 5, 50, 25}},
  };
  for (const TGrowCase& c : cases) {
    TGroup owner({0, 0, 40, 20});
    auto view = std::make_unique<TView>(c.Before);
    view->GrowMode = c.Mode;
    TView* v = owner.Insert(std::move(view));
    v->Options |= c.Options;
    owner.ChangeBounds({0, 0, 60, 30});
    EXPECT_EQ(v->GetBounds(), c.After) << c.What;
    // And back: shrinking undoes the growing.
    owner.ChangeBounds({0, 0, 40, 20});
    EXPECT_EQ(v->GetBounds(), c.Before) << c.What << ", shrunk again";
  }
}

TEST(GrowMode, AGroupLaysOutItsOwnSubviewsWhenItFollows) {
  TGroup owner({0, 0, 40, 20});
  auto* window = owner.Insert(std::make_unique<TWindow>(TRect(0, 0, 40, 20), "W", 1));
  window->GrowMode = gmFill;
  auto* corner = window->Insert(std::make_unique<TView>(TRect(37, 17, 39, 19)));
  corner->GrowMode = gmLeftEdge | gmTopEdge | gmRightEdge | gmBottomEdge;
  owner.ChangeBounds({0, 0, 100, 50});
  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 100, 50));
  EXPECT_EQ(corner->GetBounds(), TRect(97, 47, 99, 49));
  // The frame fills the window.
  EXPECT_EQ(window->Subviews().front()->GetBounds(), TRect(0, 0, 100, 50));
}

constexpr TPoint Large{200, 60};

std::unique_ptr<TMenuBar> Menus() {
  return std::make_unique<TMenuBar>(
      TRect(0, 0, 80, 1), std::vector<TSubMenu>{{"~F~ile", 0, {{"~O~pen", 200, 0, 0, ""}}}});
}

// A status line whose hint for any context is a long text: how much of it shows.
class TLongHintLine : public TStatusLine {
 public:
  TLongHintLine()
      : TStatusLine({0, 24, 80, 25},
                    std::vector<TStatusDef>{{0, 0xFFFF, {{"~Alt-X~ Exit", kbAltX, cmQuit}}}}) {}
  std::string Hint(uint16_t) override { return std::string(60, 'h') + "|end"; }
};

// The application of a terminal of `size`, with a menu bar and a status line installed at their
// places of 80 x 25, as programs give them.
class WholeWindowTest : public testing::Test {
 protected:
  explicit WholeWindowTest(TPoint size = Large) : term(apColor, size), app(term) {
    app.SetMenuBar(Menus());
    app.SetStatusLine(std::make_unique<TLongHintLine>());
  }

  // Runs the application through the script, then quits it.
  void Run() {
    term.Then([this] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
    app.Run();
    EXPECT_FALSE(term.Exhausted());
  }

  // A centred dialog of 40 x 10 with two fields on the desktop, the second focused.
  TDialog* AddDialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 10), "Centred");
    dialog->Options |= ofCentered;
    dialog->Insert(std::make_unique<TInputLine>(TRect(2, 2, 20, 3), 10));
    second = dialog->Insert(std::make_unique<TInputLine>(TRect(2, 4, 20, 5), 10));
    return app.DeskTop()->Insert(std::move(dialog));
  }

  // Where the dialog of AddDialog stands centred on the desktop of a screen of `size`.
  static TPoint DialogAt(TPoint size) { return {(size.x - 40) / 2, 1 + (size.y - 2 - 10) / 2}; }

  THeadlessTerminal term;
  TTestApp app;
  TInputLine* second = nullptr;
};

TEST_F(WholeWindowTest, MenuBarDesktopAndStatusLineSpanTheWindow) {
  TDialog* dialog = AddDialog();
  term.Then([&] {
    ASSERT_EQ(term.Screen().Size(), Large);
    const uint8_t bar = term.AttrAt(10, 0);
    for (int x : {0, 100, 199}) EXPECT_EQ(term.AttrAt(x, 0), bar) << x;
    for (int y : {1, 12, 58}) {
      EXPECT_EQ(term.RowText(y), std::string(200, '\xB0')) << y;
    }
    // The hint has the rest of the bottom row, far past column 80.
    EXPECT_EQ(term.RowText(59), " Alt-X Exit \xB3 " + std::string(60, 'h') + "|end" +
                                    std::string(200 - 14 - 64, ' '));
    // A dialog keeps its size, in the middle of the desktop.
    EXPECT_EQ(dialog->Size, (TPoint{40, 10}));
    EXPECT_EQ(term.Find(" Centred "), DialogAt(Large) + TPoint({15, 0}));
  });
  Run();
}

TEST_F(WholeWindowTest, AWindowThatFillsTheDesktopFollowsIt) {
  auto* window = app.DeskTop()->Insert(
      std::make_unique<TWindow>(TRect({0, 0}, app.DeskTop()->Size), "Filling", wnNoNumber));
  window->GrowMode = gmFill;
  term.Resize({120, 40});
  term.Then([&] {
    EXPECT_EQ(window->GetBounds(), TRect(0, 0, 120, 38));
    EXPECT_EQ(term.CharAt(119, 38), 0xBC);  // the bottom right corner of its frame
    EXPECT_EQ(term.RowText(39).substr(0, 12), " Alt-X Exit ");
  });
  Run();
}

// Each change of size lays the screen out at once, keeping what is open and where the focus is;
// back at a size it had, the screen is exactly as it was.
TEST_F(WholeWindowTest, ResizingKeepsTheOpenDialogCentredAndItsFocus) {
  TDialog* dialog = AddDialog();
  term.Type("ab");
  TScreen before;
  term.Then([&] { before = term.Screen(); });
  for (const TPoint size : {TPoint{80, 25}, TPoint{123, 41}, TPoint{80, 25}, Large}) {
    term.Resize(size);
    term.Then([&, size] {
      ASSERT_EQ(term.Screen().Size(), size);
      EXPECT_EQ(dialog->Origin, DialogAt(size) - TPoint({0, 1})) << size.x;
      EXPECT_EQ(dialog->Current(), second) << size.x;
      // The caret stays in the focused field, after the two letters typed.
      EXPECT_EQ(term.Screen().Caret, (TCaret{DialogAt(size) + TPoint{5, 4}, true, false}));
      EXPECT_EQ(term.RowText(size.y - 1).substr(0, 12), " Alt-X Exit ") << size.x;
    });
  }
  // Back at the size it started at.
  term.Then([&] { EXPECT_EQ(term.Screen(), before) << ScreenPicture(term.Screen()); });
  Run();
  EXPECT_EQ(second->Text(), "ab");
}

class TooSmallTest : public WholeWindowTest {
 protected:
  TooSmallTest() : WholeWindowTest({80, 25}) {
    window = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "W", 1));
    button = window->Insert(std::make_unique<TButton>(TRect(12, 2, 22, 4), "~G~o", 200, bfNormal));
    probe = window->Insert(std::make_unique<TProbeView>(TRect(1, 1, 10, 3), "P", log));
  }

  std::vector<std::string> NoticeRows(TPoint size) const {
    std::vector<std::string> rows;
    for (int y = 0; y < size.y; ++y) {
      const std::string row = term.RowText(y);
      const size_t first = row.find_first_not_of(' ');
      if (first != std::string::npos)
        rows.push_back(row.substr(first, row.find_last_not_of(' ') - first + 1));
    }
    return rows;
  }

  TWindow* window;
  TButton* button;
  TProbeView* probe;
  std::vector<std::string> log;
};

// Keys, typed text and clicks sent while the notice shows act on nothing; the notice names both
// sizes and, once something was refused, says why nothing happens.
TEST_F(TooSmallTest, NothingReachesTheViewsUntilTheWindowIsLargeEnough) {
  TScreen before;
  term.Then([&] { before = term.Screen(); });
  term.Resize({70, 20});
  term.Then([&] {
    ASSERT_EQ(term.Screen().Size(), (TPoint{70, 20}));
    EXPECT_EQ(NoticeRows({70, 20}),
              (std::vector<std::string>{"This program needs a terminal of 80 x 25 characters.",
                                        "This one is 70 x 20."}));
    EXPECT_EQ(term.Find("This one").y, 10);
  });
  term.Key(kbDown);
  term.Type("7g");
  term.Key(kbEnter);
  term.Click(button->MakeGlobal({3, 0}));
  term.Key(kbAltG);
  term.Then([&] {
    EXPECT_EQ(NoticeRows({70, 20}),
              (std::vector<std::string>{"This program needs a terminal of 80 x 25 characters.",
                                        "This one is 70 x 20.",
                                        "Keys and clicks do nothing until it is larger."}));
    EXPECT_TRUE(log.empty());
  });
  term.Resize({79, 40});  // wide enough is not enough
  term.Key(kbDown);
  term.Then([&] {
    EXPECT_NE(term.Find("This one is 79 x 40."), (TPoint{-1, -1}));
    EXPECT_TRUE(log.empty());
  });
  term.Resize({80, 25});
  term.Then([&] {
    EXPECT_EQ(term.Screen(), before) << ScreenPicture(term.Screen());
    EXPECT_TRUE(log.empty());
  });
  term.Key(kbDown);
  term.Then([&] { EXPECT_EQ(log, (std::vector<std::string>{"P:key"})); });
  Run();
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(TooSmallTest, AReleaseStillEndsAClickBegunBefore) {
  const TPoint on = button->MakeGlobal({3, 0});
  term.MouseDown(on);
  term.Resize({80, 24});
  term.MouseUp(on);
  term.Resize({80, 25});
  Run();
  EXPECT_EQ(app.commands, std::vector<uint16_t>{200});
}

// Items numbered from 1, in one column.
class TNumberList : public TListViewer {
 public:
  explicit TNumberList(const TRect& bounds) : TListViewer(bounds, 1, nullptr) {}
  std::string GetText(int item, int) const override { return "item " + std::to_string(item + 1); }
};

// A list that fills a window on the desktop scrolls when it gets fewer rows; while the notice
// shows, the views keep the layout of the size before, so that nothing scrolls.
TEST(TooSmallFromLargeTest, TheScreenComesBackExactlyAsItWas) {
  THeadlessTerminal term(apColor, Large);
  TTestApp app(term);
  auto* window = app.DeskTop()->Insert(
      std::make_unique<TWindow>(TRect({0, 0}, app.DeskTop()->Size), "List", wnNoNumber));
  window->GrowMode = gmFill;
  auto* list = window->Insert(std::make_unique<TNumberList>(TRect(1, 1, 30, 57)));
  list->GrowMode = gmBottomEdge;
  list->SetRange(100);
  list->FocusItem(50);
  TScreen before;
  term.Then([&] {
    before = term.Screen();
    EXPECT_EQ(list->TopItem(), 0);
  });
  term.Resize({70, 20});
  term.Resize(Large);
  term.Then([&] { EXPECT_EQ(term.Screen(), before) << ScreenPicture(term.Screen()); });
  term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
}

TEST(TooSmallAtStartTest, TheNoticeComesFirstAndTheScriptsEndStillEndsTheProgram) {
  THeadlessTerminal term(apColor, {60, 10});
  TTestApp app(term);
  std::string notice;
  term.Then([&] { notice = term.RowText(4) + term.RowText(5); });
  term.Key(kbEnter);
  // The script runs out while the terminal is too small: the main loop ends all the same.
  app.Run();
  EXPECT_TRUE(term.Exhausted());
  EXPECT_NE(notice.find("needs a terminal of 80 x 25"), std::string::npos) << notice;
  EXPECT_NE(notice.find("This one is 60 x 10."), std::string::npos) << notice;
  EXPECT_EQ(term.Find("Keys and clicks").y, 6);
}

}  // namespace
