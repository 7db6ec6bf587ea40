#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

// One character cell: a DOS code page byte and a text attribute (background in the high nibble).
struct TCell {
  uint8_t Ch = ' ';
  uint8_t Attr = 0x07;

  friend bool operator==(const TCell&, const TCell&) = default;
};

struct TCaret {
  TPoint Where;  // the focused item, also while the caret is hidden
  bool Visible = false;
  bool Block = false;  // the insert-mode shape

  friend bool operator==(const TCaret&, const TCaret&) = default;
};

// The cells the views compose and a Terminal shows: 80 x 25 at the least, and as large as the
// terminal's window.
class TScreen {
 public:
  // The least size the views are laid out for, and the size of a screen made without one.
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  TScreen() : TScreen({kWidth, kHeight}) {}
  explicit TScreen(TPoint size);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  TPoint Size() const { return size_; }
  // Takes the new size with every cell blank.
  void Resize(TPoint size);

  TCell& At(int x, int y) { return cells_[static_cast<size_t>(y * size_.x + x)]; }
  const TCell& At(int x, int y) const { return cells_[static_cast<size_t>(y * size_.x + x)]; }
  TRect Extent() const { return {{0, 0}, size_}; }
  void Fill(TCell cell);

  TCaret Caret;

  // Readers that keep screen tests short.
  std::string RowText(int y) const;
  uint8_t CharAt(int x, int y) const { return At(x, y).Ch; }
  uint8_t AttrAt(int x, int y) const { return At(x, y).Attr; }
  // Top-left cell of the first occurrence of the text within one row, or (-1, -1).
  TPoint Find(std::string_view text) const;

  friend bool operator==(const TScreen&, const TScreen&) = default;

 private:
  TPoint size_;
  std::vector<TCell> cells_;
};
