// What the tmux tests share around the program in a pane: the screen last read off it, and keys
// and clicks that wait for the text they should bring, failing the test with the pane without it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "terminal/tmux_pane.h"

// A press and release of the left button at a cell (counted from 0), as SGR reports.
inline std::string ClickAt(int x, int y) {
  const std::string where = std::to_string(x + 1) + ";" + std::to_string(y + 1);
  return "\x1b[<0;" + where + "M\x1b[<0;" + where + "m";
}

// Waits, boundedly, until `done` holds: the screen settles before the program's files are
// written out and read back from this other process.
inline bool Eventually(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class TPaneSession {
 protected:
  // Keys in tmux's names ("F10", "M-c", "Down", "Enter").
  void Press(const std::string& keys, const std::string& text) {
    pane->SendKeys(keys);
    ASSERT_TRUE(pane->WaitFor(text, screen))
        << "after " << keys << ", no \"" << text << "\" on the pane:\n"
        << screen;
  }

  void Click(int x, int y, const std::string& text) {
    pane->SendBytes(ClickAt(x, y));
    ASSERT_TRUE(pane->WaitFor(text, screen))
        << "after a click at " << x << "," << y << ", no \"" << text << "\" on the pane:\n"
        << screen;
  }

  std::unique_ptr<TTmuxPane> pane;
  std::string screen;
};
