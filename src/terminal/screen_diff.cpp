/*
 * Scans row by row, left to right; a held screen of another size becomes the null case first, so
 * cells are compared only between screens of equal size.
 */
#include "terminal/screen_diff.h"

std::vector<TPoint> CellsToDraw(const TScreen* onTerminal, const TScreen& shown) {
  if (onTerminal != nullptr && onTerminal->Size() != shown.Size()) onTerminal = nullptr;
  std::vector<TPoint> cells;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      if (onTerminal == nullptr || onTerminal->At(x, y) != shown.At(x, y)) cells.push_back({x, y});
    }
  }
  return cells;
}
