// A typing clock that stands still until the test moves it on, so that a test says exactly how
// long the teacher paused between two keys.
#pragma once

#include <chrono>

#include "ui/type_ahead.h"

class TSteppedClock : public TTypingClock {
 public:
  TSteppedClock() : standIn_(*this) {}

  std::chrono::steady_clock::time_point Now() const override { return now_; }
  void Advance(int ms) { now_ += std::chrono::milliseconds(ms); }

 private:
  // Far from the steady clock's zero, as the real clock is.
  std::chrono::steady_clock::time_point now_ =
      std::chrono::steady_clock::time_point() + std::chrono::hours(1000);
  TTypingClockStandIn standIn_;
};
