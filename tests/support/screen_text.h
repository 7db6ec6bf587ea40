// The screen as the teacher sees it, for screen tests: blocks of cells compared with expected
// rows written in UTF-8 (box lines, arrows and shades as they look), and the whole screen in a
// failure message, so a failing test shows what was there.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text/code_page.h"
#include "ui/screen.h"

// Row y from column x, `width` cells, in UTF-8.
inline std::string CellsText(const TScreen& screen, int x, int y, int width) {
  std::string cells;
  for (int i = 0; i < width && x + i < screen.Width(); ++i) {
    cells += static_cast<char>(screen.CharAt(x + i, y));
  }
  return CodePageGlyphsToUtf8(cells);
}

// Every row, numbered, between bars.
inline std::string ScreenPicture(const TScreen& screen) {
  std::string picture;
  for (int y = 0; y < screen.Height(); ++y) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d |", y);
    picture += number + CellsText(screen, 0, y, screen.Width()) + "|\n";
  }
  return picture;
}

// Whether the rows stand on the screen from `at` down, each as wide as its text.
inline ::testing::AssertionResult ShowsAt(const TScreen& screen, TPoint at,
                                          const std::vector<std::string>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = at.y + static_cast<int>(i);
    const int width = static_cast<int>(Utf8ToCodePage(rows[i]).size());
    const std::string shown =
        y < screen.Height() ? CellsText(screen, at.x, y, width) : std::string();
    if (shown != rows[i]) {
      return ::testing::AssertionFailure()
             << "row " << y << " from column " << at.x << "\n  expected |" << rows[i]
             << "|\n  shown    |" << shown << "|\n"
             << ScreenPicture(screen);
    }
  }
  return ::testing::AssertionSuccess();
}
