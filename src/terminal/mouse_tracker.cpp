/*
 * Carries the held buttons, the last position and the last press from one event to the next: Track
 * updates them, while Auto and AutoDueIn use them to pace the repeats.
 */
#include "terminal/mouse_tracker.h"

#include <algorithm>

void TMouseTracker::Track(TEvent& event, int64_t now) {
  TMouseEvent& m = event.Mouse;
  switch (event.What) {
    case evMouseDown: {
      // A third quick click starts a new pair instead of making another double click.
      const bool twice = m.Buttons == lastButton_ && m.Where == lastWhere_ &&
                         now - lastDown_ <= DoubleClickMs && !lastWasDouble_;
      m.DoubleClick = twice;
      lastWasDouble_ = twice;
      // Saved before the held buttons are merged in, so that the next press is compared by its own
      // button alone.
      lastButton_ = m.Buttons;
      lastWhere_ = m.Where;
      lastDown_ = now;
      held_ |= m.Buttons;
      m.Buttons = held_;
      nextAuto_ = now + RepeatDelayMs;
      break;
    }
    case evMouseUp:
      // A report that names no button releases them all.
      held_ = m.Buttons == 0 ? 0 : static_cast<uint8_t>(held_ & ~m.Buttons);
      m.Buttons = held_;
      break;
    default:
      m.Buttons = held_ | m.Buttons;
      break;
  }
  where_ = m.Where;
}

bool TMouseTracker::Auto(int64_t now, TEvent& event) {
  if (held_ == 0 || now < nextAuto_) return false;
  event = TEvent::MakeMouse(evMouseAuto, where_, held_);
  // Counted from `now`, so a late call gives one event, not a burst: due at 400 but called at 520,
  // the next comes at 570.
  nextAuto_ = now + RepeatEveryMs;
  return true;
}

int64_t TMouseTracker::AutoDueIn(int64_t now) const {
  if (held_ == 0) return -1;
  return std::max<int64_t>(nextAuto_ - now, 0);
}
