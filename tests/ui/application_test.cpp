/*
 * Drives an application on a headless terminal. Most tests first queue clicks, keys, mouse moves
 * and Then steps, which play in order once app.Run or ExecView is called, so whatever the lambdas
 * capture must live until that call returns. A change made in one step is read in a later one,
 * after a queued mouse move has given the application another pass. Scripts under Run finish by
 * putting cmQuit; the instance and hidden-view tests call the objects directly, with no event
 * loop.
 */
#include "ui/application.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/keys.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace {

TEST(ApplicationInstanceTest, ReachableWhileItLives) {
  THeadlessTerminal term;
  {
    TApplication app(term);
    EXPECT_EQ(TApplication::Instance(), &app);
    TApplication::Instance()->Beep();
    EXPECT_EQ(term.Beeps(), 1);
  }
  EXPECT_EQ(TApplication::Instance(), nullptr);
}

// Counts the news of a changed command set.
class TCommandWatcher : public TView {
 public:
  TCommandWatcher() : TView({0, 0, 1, 1}) {}
  // Leaves the event uncleared, so counting a broadcast does not use it up.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmCommandSetChanged) ++heard;
  }
  int heard = 0;
};

TEST_F(AppTest, TheNextIdlePassBroadcastsAChangedCommandSetOnce) {
  auto* watcher = app.DeskTop()->Insert(std::make_unique<TCommandWatcher>());
  TCommandSet program;
  for (uint16_t c = 112; c <= 143; ++c) program.Enable(c);
  std::vector<int> heard;
  term.Then([&] {
    TView::DisableCommands(program);
    TView::DisableCommand(120);  // already off: no change of its own
    EXPECT_FALSE(TView::CommandEnabled(112));
    EXPECT_TRUE(TView::CommandEnabled(111));
    EXPECT_TRUE(TView::CommandEnabled(300));  // beyond the set: never disabled
  });
  term.MouseMove({79, 0});
  term.Then([&] { heard.push_back(watcher->heard); });
  term.MouseMove({79, 0});
  term.Then([&] {
    heard.push_back(watcher->heard);
    TView::EnableCommands(program);
  });
  term.MouseMove({79, 0});
  term.Then([&] {
    heard.push_back(watcher->heard);
    EXPECT_TRUE(TView::GetCommands().Has(143));
  });
  term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
  // Switching off 32 commands and repeating one of them gives a single broadcast, the quiet pass
  // adds none, and switching them on again gives the second.
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 2}));
}

// Reports its own destruction through a flag that the test owns, since the pointer to a closed
// window can no longer be used to ask.
class TCountedWindow : public TWindow {
 public:
  TCountedWindow(const TRect& r, bool& destroyed) : TWindow(r, "W", 1), destroyed_(destroyed) {}
  ~TCountedWindow() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

TEST_F(AppTest, CloseIconClosesAWindowAndZoomIconFillsTheDesktop) {
  bool destroyed = false;
  auto* w =
      app.DeskTop()->Insert(std::make_unique<TCountedWindow>(TRect(10, 5, 40, 15), destroyed));
  // The window is 30 wide from column 10, so the icon covers screen columns 35 to 37. The desktop
  // starts at screen row 1, which puts the window's top line, 5, on row 6.
  term.Click({36, 6});  // zoom icon: columns width-5 .. width-3 of the top line
  term.Then([&] {
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(term.RowText(1).substr(75, 3), "[\x12]");
  });
  // Zoomed to 80 columns, the window has its icon at columns 75 to 77 of row 1, and a second click
  // there restores the old bounds.
  term.Click({76, 1});
  term.Then([&] { EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 15)); });
  term.Click({13, 6});  // close icon
  term.Then([&] {
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(app.DeskTop()->Subviews().size(), 1u);  // only the background is left
    // This was the window's top left corner; the background shows there again.
    EXPECT_EQ(term.CharAt(10, 6), 0xB0);
  });
  term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(AppTest, HidingTheFocusedViewMovesTheFocus) {
  auto* w = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", 1));
  auto* a = w->Insert(std::make_unique<TProbeView>(TRect(1, 1, 5, 2), "A", log));
  auto* b = w->Insert(std::make_unique<TProbeView>(TRect(1, 2, 5, 3), "B", log));
  // The view inserted last took the focus, so hiding it forces a move.
  ASSERT_EQ(w->Current(), b);
  b->Hide();
  EXPECT_EQ(w->Current(), a);
  EXPECT_TRUE(a->GetState(sfFocused));
  w->SelectNext(true);  // the hidden view is skipped
  EXPECT_EQ(w->Current(), a);
  b->Show();
  EXPECT_EQ(w->Current(), a);  // showing a view leaves the focus where it is
}

TEST_F(AppTest, CaretTakesTheInsertShape) {
  auto* w = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", 1));
  auto* probe = w->Insert(std::make_unique<TProbeView>(TRect(1, 1, 5, 2), "P", log));
  probe->ShowCursor();
  probe->BlockCursor();
  term.Then([&] {
    EXPECT_TRUE(term.Screen().Caret.Block);
    probe->NormalCursor();
  });
  term.MouseMove({79, 0});
  term.Then([&] {
    // The probe sits at row 1 of a window on the desktop's top row, and the desktop starts one row
    // down, hence screen row 2.
    EXPECT_EQ(term.Screen().Caret, (TCaret{{1, 2}, true, false}));
    probe->HideCursor();
  });
  term.MouseMove({79, 0});
  term.Then([&] {
    EXPECT_FALSE(term.Screen().Caret.Visible);
    app.PutEvent(TEvent::MakeCommand(cmQuit));
  });
  app.Run();
}

TEST_F(AppTest, TheScreenIsShownOncePerPassAndOnlyWhenSomethingChanged) {
  auto* w = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", 1));
  std::vector<int> shows;
  term.Then([&] { shows.push_back(term.Shows()); });
  for (int i = 0; i < 3; ++i) term.MouseMove({79, 0});
  term.Then([&] {
    shows.push_back(term.Shows());
    w->SetTitle("V");
    w->SetTitle("X");
  });
  term.MouseMove({79, 0});
  term.Then([&] {
    shows.push_back(term.Shows());
    app.PutEvent(TEvent::MakeCommand(cmQuit));
  });
  app.Run();
  // The first pass draws the screen, three mouse moves that change nothing add no show, and two
  // title changes before one pass add just one.
  EXPECT_EQ(shows, (std::vector<int>{1, 1, 2}));
  EXPECT_NE(term.Find(" X "), (TPoint{-1, -1}));
}

TEST_F(AppTest, ViewsRunOnTheApplicationStandInFrontOfTheBars) {
  app.SetStatusLine(std::make_unique<TStatusLine>(
      TRect(0, 24, 80, 25), std::vector<TStatusDef>{{0, 0xFFFF, {{"~F1~ Help", kbF1, cmHelp}}}}));
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 50, 25), "Help");
  // At 50 by 25 the dialog is as tall as the screen, so it can only fit by covering the status
  // line on row 24.
  dialog->Options |= ofCentered;
  dialog->Insert(std::make_unique<TProbeView>(TRect(1, 1, 5, 2), "P", log));
  term.Then([&] {
    // The dialog starts at column (80 - 50) / 2 = 15 and its six-character title at 15 + (50 - 6)
    // / 2 = 37.
    EXPECT_EQ(term.Find(" Help "), (TPoint{37, 0}));  // centred on the whole screen
    EXPECT_EQ(term.CharAt(15, 24), 0xC8);
    EXPECT_EQ(dialog->Owner(), &app);
  });
  term.Key(kbEsc);
  // ExecView runs its own loop and returns the command that ended it. It gets a plain pointer, so
  // the dialog still belongs to the test.
  EXPECT_EQ(app.ExecView(dialog.get()), cmCancel);
  EXPECT_EQ(app.Current(), app.DeskTop());
}

}  // namespace
