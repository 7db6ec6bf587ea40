#include "ui/screen.h"

void TScreen::Fill(TCell cell) {
  for (auto& row : cells_) {
    for (TCell& c : row) c = cell;
  }
}

std::string TScreen::RowText(int y) const {
  std::string row(kWidth, ' ');
  for (int x = 0; x < kWidth; ++x) row[x] = static_cast<char>(cells_[y][x].Ch);
  return row;
}

TPoint TScreen::Find(std::string_view text) const {
  for (int y = 0; y < kHeight; ++y) {
    const size_t x = RowText(y).find(text);
    if (x != std::string::npos) return {static_cast<int>(x), y};
  }
  return {-1, -1};
}
