#pragma once

#include <cstdint>

#include "ui/event.h"
#include "ui/geometry.h"
#include "ui/screen.h"

// What the application needs of a terminal. The real one lives in terminal/ on ncurses; tests
// use the headless one there.
class TTerminal {
 public:
  virtual ~TTerminal() = default;

  // Waits at most timeoutMs for the next key or Mouse event; false when none came. A change of
  // the terminal's size ends the wait at once, so that the screen is laid out again without delay.
  virtual bool GetEvent(TEvent& event, int timeoutMs) = 0;
  // True once no input will ever come again (the terminal went away, a signal asked the program
  // to end, a script ran out); the application then ends every modal loop instead of waiting.
  virtual bool InputClosed() const = 0;
  // Shows the cells and the caret; called once per pass of the event loop. The screen is as
  // large as the terminal, but for a moment after its size changed.
  virtual void Show(const TScreen& screen) = 0;
  virtual void Beep() = 0;
  // The size in cells now; it changes when the terminal's window does.
  virtual TPoint Size() const = 0;
  // Milliseconds from any fixed start, to tell how far apart two keys came.
  virtual int64_t NowMs() const = 0;
  // apColor, apBlackWhite or apMonochrome, from what the terminal can show.
  virtual uint16_t VideoPalette() const = 0;
};
