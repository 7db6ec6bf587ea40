// What a terminal's mouse reports lack and the framework expects: double clicks, the buttons
// still held in every event, and a steady stream of auto events while a button stays down (a
// scroll bar arrow keeps scrolling). Times are milliseconds from any fixed start.
#pragma once

#include <cstdint>

#include "ui/event.h"

class TMouseTracker {
 public:
  static constexpr int64_t DoubleClickMs = 400;
  static constexpr int64_t RepeatDelayMs = 400;
  static constexpr int64_t RepeatEveryMs = 50;

  // Completes a decoded mouse event at time `now`: marks a second press of the same button at
  // the same place soon after the first as a double click, and gives every event the buttons held.
  void Track(TEvent& event, int64_t now);
  // The auto event due at `now`, if a button is held and its time has come.
  bool Auto(int64_t now, TEvent& event);
  // Milliseconds until the next auto event, or -1 when no button is held.
  int64_t AutoDueIn(int64_t now) const;

 private:
  uint8_t held_ = 0;
  TPoint where_;
  uint8_t lastButton_ = 0;
  TPoint lastWhere_{-1, -1};
  int64_t lastDown_ = 0;
  bool lastWasDouble_ = false;
  int64_t nextAuto_ = 0;
};
