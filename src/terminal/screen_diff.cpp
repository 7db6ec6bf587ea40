#include "terminal/screen_diff.h"

std::vector<TPoint> CellsToDraw(const TScreen* onTerminal, const TScreen& shown) {
  std::vector<TPoint> cells;
  for (int y = 0; y < TScreen::kHeight; ++y) {
    for (int x = 0; x < TScreen::kWidth; ++x) {
      if (onTerminal == nullptr || onTerminal->At(x, y) != shown.At(x, y)) cells.push_back({x, y});
    }
  }
  return cells;
}
