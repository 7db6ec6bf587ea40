#include "ui/static_text.h"

#include <vector>

namespace {

constexpr char Palette[] = "\x06";

struct TLine {
  std::string_view Text;
  bool Centred;
};

// Splits a text into the lines a box of `width` columns shows. Centring holds from the mark to
// the next break, so a long centred sentence stays centred on every line it wraps onto.
std::vector<TLine> Layout(std::string_view text, int width) {
  std::vector<TLine> lines;
  if (width <= 0) return lines;
  const size_t w = static_cast<size_t>(width);
  bool centred = false;
  size_t p = 0;
  while (p < text.size()) {
    if (text[p] == TStaticText::Centre) {
      centred = true;
      ++p;
    }
    size_t end = text.find(TStaticText::Break, p);
    if (end == std::string_view::npos) end = text.size();
    size_t next = end;
    if (end - p > w) {
      // Wrap at the last blank that keeps the word whole, or cut a word longer than the box.
      const size_t blank = text.substr(p, w + 1).rfind(' ');
      end = (blank != std::string_view::npos && blank > 0) ? p + blank : p + w;
      next = end;
      while (next < text.size() && text[next] == ' ') ++next;
    }
    size_t shown = end;
    while (centred && shown > p && text[shown - 1] == ' ') --shown;
    lines.push_back({text.substr(p, shown - p), centred});
    p = next;
    if (p < text.size() && text[p] == TStaticText::Break) {
      centred = false;
      ++p;
      if (p < text.size() && text[p] == '\n') ++p;
    }
  }
  return lines;
}

}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), text_(text) {}

void TStaticText::Draw() {
  const uint8_t color = MapColor(1);
  const std::vector<TLine> lines = Layout(text_, Size.x);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.x);
    if (y < static_cast<int>(lines.size())) {
      const TLine& line = lines[y];
      const int len = static_cast<int>(line.Text.size());
      b.MoveStr(line.Centred && len < Size.x ? (Size.x - len) / 2 : 0, line.Text, color);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

TPalette TStaticText::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}
