#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

// What a cell is besides its character and colours: a hot letter, or part of the highlighted
// item of a list or a menu. The black-and-white and monochrome palettes give some of these the
// very attribute of the text around them, so a terminal needs the mark to set them apart.
inline constexpr uint8_t mkHotLetter = 0x01;
inline constexpr uint8_t mkHighlight = 0x02;

// One character cell: a DOS code page byte and a text attribute (background in the high nibble).
struct TCell {
  uint8_t Ch = ' ';
  uint8_t Attr = 0x07;
  uint8_t Marks = 0;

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
  static constexpr int LeastWidth = 80;
  static constexpr int LeastHeight = 25;

  TScreen() : TScreen({LeastWidth, LeastHeight}) {}
  explicit TScreen(TPoint size);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  TPoint Size() const { return size_; }
  // Takes the new size with every cell blank.
  void Resize(TPoint size);

  TCell& At(int x, int y) { return cells_[Index(x, y)]; }
  const TCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  TRect Extent() const { return {{0, 0}, size_}; }
  void Fill(TCell cell);

  TCaret Caret;
  // The attributes are the shades of grey of the black-and-white or monochrome palette.
  bool GreyShades = false;

  // Readers that keep screen tests short.
  std::string RowText(int y) const;
  uint8_t CharAt(int x, int y) const { return At(x, y).Ch; }
  uint8_t AttrAt(int x, int y) const { return At(x, y).Attr; }
  // Top-left cell of the first occurrence of the text within one row, or (-1, -1).
  TPoint Find(std::string_view text) const;

  friend bool operator==(const TScreen&, const TScreen&) = default;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(size_.x) + static_cast<size_t>(x);
  }
  TPoint size_;
  std::vector<TCell> cells_;
};
