#include "terminal/mouse_tracker.h"

#include <gtest/gtest.h>

namespace {

TEvent Down(TPoint where, uint8_t button = mbLeftButton) {
  return TEvent::MakeMouse(evMouseDown, where, button);
}
TEvent Up(TPoint where, uint8_t button = mbLeftButton) {
  return TEvent::MakeMouse(evMouseUp, where, button);
}

// Presses and releases at `where` at time `at`; returns whether the press was a double click.
bool ClickAt(TMouseTracker& tracker, TPoint where, int64_t at) {
  TEvent down = Down(where);
  tracker.Track(down, at);
  TEvent up = Up(where);
  tracker.Track(up, at + 10);
  return down.Mouse.DoubleClick;
}

TEST(MouseTracker, SecondQuickClickAtThePlaceIsDouble) {
  TMouseTracker tracker;
  EXPECT_FALSE(ClickAt(tracker, {5, 5}, 1000));
  EXPECT_TRUE(ClickAt(tracker, {5, 5}, 1000 + TMouseTracker::DoubleClickMs));
  // A third quick click begins a new pair.
  EXPECT_FALSE(ClickAt(tracker, {5, 5}, 1500));
}

TEST(MouseTracker, SlowOrMovedClickIsSingle) {
  TMouseTracker tracker;
  ClickAt(tracker, {5, 5}, 1000);
  EXPECT_FALSE(ClickAt(tracker, {5, 5}, 1001 + TMouseTracker::DoubleClickMs));
  EXPECT_FALSE(ClickAt(tracker, {6, 5}, 1500));
}

TEST(MouseTracker, EventsCarryTheButtonsHeld) {
  TMouseTracker tracker;
  TEvent left = Down({1, 1});
  tracker.Track(left, 0);
  TEvent right = Down({1, 1}, mbRightButton);
  tracker.Track(right, 10);
  EXPECT_EQ(right.Mouse.Buttons, mbLeftButton | mbRightButton);
  TEvent up = Up({1, 1});
  tracker.Track(up, 20);
  EXPECT_EQ(up.Mouse.Buttons, mbRightButton);
  TEvent move = TEvent::MakeMouse(evMouseMove, {2, 1}, 0);
  tracker.Track(move, 30);
  EXPECT_EQ(move.Mouse.Buttons, mbRightButton);
}

TEST(MouseTracker, AutoEventsWhileHeldAtASteadyRate) {
  TMouseTracker tracker;
  TEvent e;
  EXPECT_FALSE(tracker.Auto(0, e));
  EXPECT_EQ(tracker.AutoDueIn(0), -1);
  TEvent down = Down({3, 4});
  tracker.Track(down, 1000);
  const int64_t first = 1000 + TMouseTracker::RepeatDelayMs;
  EXPECT_EQ(tracker.AutoDueIn(1000), TMouseTracker::RepeatDelayMs);
  EXPECT_FALSE(tracker.Auto(first - 1, e));
  ASSERT_TRUE(tracker.Auto(first, e));
  EXPECT_EQ(e.What, evMouseAuto);
  EXPECT_EQ(e.Mouse.Where, (TPoint{3, 4}));
  EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
  EXPECT_FALSE(tracker.Auto(first + TMouseTracker::RepeatEveryMs - 1, e));
  EXPECT_TRUE(tracker.Auto(first + TMouseTracker::RepeatEveryMs, e));
  TEvent up = Up({3, 4});
  tracker.Track(up, first + 200);
  EXPECT_FALSE(tracker.Auto(first + 1000, e));
}

TEST(MouseTracker, ReleaseThatNamesNoButtonReleasesAll) {
  TMouseTracker tracker;
  TEvent down = Down({0, 0});
  tracker.Track(down, 0);
  TEvent up = Up({0, 0}, 0);
  tracker.Track(up, 10);
  EXPECT_EQ(up.Mouse.Buttons, 0);
  EXPECT_EQ(tracker.AutoDueIn(20), -1);
}

}  // namespace
