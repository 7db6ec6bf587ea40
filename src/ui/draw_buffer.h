#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen.h"

// A line of cells a view fills before writing it with TView::WriteLine or WriteBuf. Attributes
// here are real attributes, usually from TView::GetColor.
class TDrawBuffer {
 public:
  // The widest row there is: the application lays itself out no wider.
  static constexpr int MaxWidth = 512;

  // Each writes from `indent`, leaving out what falls before the start or past the end of the
  // buffer; they return the cells written.
  int MoveChar(int indent, uint8_t ch, uint8_t attr, int count);
  int MoveStr(int indent, std::string_view text, uint8_t attr);
  // Text with ~tilde~ marks: the marked part in the high byte of `attrs`, the rest in the low;
  // the marked cells are hot letters.
  int MoveCStr(int indent, std::string_view text, uint16_t attrs);
  void PutChar(int indent, uint8_t ch);
  void PutAttribute(int indent, uint8_t attr);
  // Adds the cell marks (mkHighlight ...) to `count` cells from `indent`.
  void AddMarks(int indent, int count, uint8_t marks);

  const TCell& operator[](int i) const { return cells_[i]; }
  TCell& operator[](int i) { return cells_[i]; }

 private:
  TCell cells_[MaxWidth];
};

// The length of a text as shown, leaving out the tilde marks.
int CStrLen(std::string_view text);
