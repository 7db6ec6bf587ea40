// What every screen test stands on: the headless terminal the program under test draws on and
// reads its keys and clicks from, and the looks at it that tests share: blocks of cells in UTF-8,
// text anywhere on the screen, the status line's hint and the whole screen for a failure message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "terminal/headless_terminal.h"
#include "text/code_page.h"
#include "ui/palette.h"

class TScreenBench {
 public:
  // Where the status line shows the hint: after its keys, to the end of an 80-column line.
  static constexpr int StatusRow = 24;
  static constexpr int HintColumn = 33;
  static constexpr int HintWidth = 47;

  explicit TScreenBench(uint16_t video = apColor) : term(video) {}
  TScreenBench(const TScreenBench&) = delete;
  TScreenBench& operator=(const TScreenBench&) = delete;

  // `width` cells from `at` along its row, in UTF-8.
  std::string CellsAt(TPoint at, int width) const {
    return CellsText(term.Screen(), at.x, at.y, width);
  }

  ::testing::AssertionResult Shows(TPoint at, const std::vector<std::string>& rows) const {
    return ShowsAt(term.Screen(), at, rows);
  }

  bool OnScreen(const std::string& utf8) const {
    return term.Find(Utf8ToCodePage(utf8)) != TPoint{-1, -1};
  }

  // The hint with the blanks that fill out the line.
  std::string StatusHint() const { return CellsAt({HintColumn, StatusRow}, HintWidth); }

  // The whole screen, for a failure message.
  std::string Screen() const { return "\n" + ScreenPicture(term.Screen()); }

  THeadlessTerminal term;
};
