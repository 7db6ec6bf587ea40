#include "sheet/message_line.h"

#include <algorithm>

TMessageLine::TMessageLine(const TRect& bounds) : TView(bounds) {}

// The line has no palette of its own: it draws in its window's background colour, and what does
// not fit after the first blank is cut.
void TMessageLine::Draw() {
  const auto color = static_cast<uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
  const int room = std::max(Size.x - 1, 0);
  b.MoveStr(1, std::string_view(Text).substr(0, static_cast<size_t>(room)), color);
  WriteLine(0, 0, Size.x, 1, b);
}
