/*
 * Keeps the cells in one vector, row after row, with a length of width times height, and reads
 * rows back as text to search them.
 */
#include "ui/screen.h"

#include <algorithm>

TScreen::TScreen(TPoint size) {
  Resize(size);
}

void TScreen::Resize(TPoint size) {
  // A negative side becomes 0, since cast to size_t it would ask for a huge vector.
  size_ = {std::max(size.x, 0), std::max(size.y, 0)};
  cells_.assign(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y), TCell{});
}

void TScreen::Fill(TCell cell) {
  std::fill(cells_.begin(), cells_.end(), cell);
}

std::string TScreen::RowText(int y) const {
  std::string row(static_cast<size_t>(size_.x), ' ');
  for (int x = 0; x < size_.x; ++x) row[static_cast<size_t>(x)] = static_cast<char>(At(x, y).Ch);
  return row;
}

TPoint TScreen::Find(std::string_view text) const {
  for (int y = 0; y < size_.y; ++y) {
    const size_t x = RowText(y).find(text);
    if (x != std::string::npos) return {static_cast<int>(x), y};
  }
  return {-1, -1};
}
