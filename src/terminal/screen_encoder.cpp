#include "terminal/screen_encoder.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/screen_diff.h"
#include "text/code_page.h"

namespace {

// Past this many cells, writing a gap again costs more than any move over it.
constexpr int LongestRewrite = 12;

std::string Csi(std::string_view parameters, char final) {
  std::string s = "\x1b[";
  s += parameters;
  s += final;
  return s;
}

// ECMA-48 leaves out a parameter of 1.
std::string AbsoluteMove(int x, int y) {
  if (x == 0) return Csi(y == 0 ? "" : std::to_string(y + 1), 'H');
  return Csi((y == 0 ? "" : std::to_string(y + 1)) + ";" + std::to_string(x + 1), 'H');
}

std::string MoveRight(int n) {
  return Csi(n == 1 ? "" : std::to_string(n), 'C');
}

std::string MoveLeft(int n) {
  std::string back(static_cast<size_t>(n), '\b');
  std::string csi = Csi(std::to_string(n), 'D');
  return back.size() <= csi.size() ? back : csi;
}

std::string Down(int rows) {
  return "\r" + std::string(static_cast<size_t>(rows), '\n');
}

const std::string& Shorter(const std::string& a, const std::string& b) {
  return b.size() < a.size() ? b : a;
}

bool SameColours(const TCellLook& a, const TCellLook& b, TColourDepth depth) {
  const bool colours =
      depth == TColourDepth::None || (a.Foreground == b.Foreground && a.Background == b.Background);
  return colours && a.Bold == b.Bold && a.Reverse == b.Reverse && a.Underline == b.Underline;
}

// The SGR parameters that give `to` after `from`, or after a reset (which they then begin with)
// when `from` is null; empty when the change needs what the terminal may lack.
std::string SgrParameters(const TCellLook* from, const TCellLook& to, TColourDepth depth) {
  std::vector<std::string> p;
  const TCellLook none;
  const TCellLook& base = from != nullptr ? *from : none;
  if (from == nullptr) p.push_back("0");
  if (depth != TColourDepth::None) {
    if (from == nullptr || base.Foreground != to.Foreground) {
      p.push_back(std::to_string(to.Foreground < 8 ? 30 + to.Foreground : 82 + to.Foreground));
    }
    if (from == nullptr || base.Background != to.Background) {
      p.push_back(std::to_string(to.Background < 8 ? 40 + to.Background : 92 + to.Background));
    }
  }
  // A terminal without colours may not know the codes that switch one attribute off.
  const bool offCodes = depth != TColourDepth::None;
  const std::pair<bool, bool> attributes[] = {
      {base.Bold, to.Bold}, {base.Reverse, to.Reverse}, {base.Underline, to.Underline}};
  const char* on[] = {"1", "7", "4"};
  const char* off[] = {"22", "27", "24"};
  for (int i = 0; i < 3; ++i) {
    if (attributes[i].first == attributes[i].second) continue;
    if (!attributes[i].second && !offCodes) return {};
    p.push_back(attributes[i].second ? on[i] : off[i]);
  }
  std::string joined;
  for (const std::string& parameter : p) joined += (joined.empty() ? "" : ";") + parameter;
  return joined;
}

// From the colours in force (null while unknown) to those of `to`: by the changes, or anew
// after a reset, whichever is shorter.
std::string ColourChange(const TCellLook* from, const TCellLook& to, TColourDepth depth) {
  if (from != nullptr && SameColours(*from, to, depth)) return {};
  const std::string anew = Csi(SgrParameters(nullptr, to, depth), 'm');
  if (from == nullptr) return anew;
  const std::string changes = SgrParameters(from, to, depth);
  return changes.empty() ? anew : Shorter(anew, Csi(changes, 'm'));
}

}  // namespace

TScreenEncoder::TScreenEncoder(TColourDepth depth, TCursorStrings cursor, bool wraps)
    : depth_(depth), cursorStrings_(std::move(cursor)), wraps_(wraps) {}

TCellLook TScreenEncoder::LookAt(const TScreen& next, int x, int y) const {
  return LookOf(next.At(x, y), depth_, next.GreyShades);
}

std::string TScreenEncoder::Cell(const TScreen& next, int x, int y) const {
  if (LookAt(next, x, y).Hidden) return " ";
  const char ch = static_cast<char>(next.At(x, y).Ch);
  return CodePageGlyphsToUtf8(std::string_view(&ch, 1));
}

std::string TScreenEncoder::Rewrite(const TScreen& next, int y, int from, int to,
                                    TCellLook& colours) const {
  std::string bytes;
  bool known = coloursKnown_;
  for (int x = from; x < to; ++x) {
    const TCellLook look = LookAt(next, x, y);
    bytes += ColourChange(known ? &colours : nullptr, look, depth_) + Cell(next, x, y);
    colours = look;
    known = true;
  }
  return bytes;
}

void TScreenEncoder::Reach(const TScreen& next, int x, int y, std::string& out) {
  const TCellLook look = LookAt(next, x, y);
  const std::string set = ColourChange(coloursKnown_ ? &colours_ : nullptr, look, depth_);
  const auto rewriting = [&](int from) {
    TCellLook colours = colours_;
    const std::string again = Rewrite(next, y, from, x, colours);
    const bool known = coloursKnown_ || from < x;
    return again + ColourChange(known ? &colours : nullptr, look, depth_);
  };
  std::string best = AbsoluteMove(x, y) + set;
  const TPoint c = cursor_;
  if (c.x >= 0) {
    if (c == TPoint{x, y}) best = set;
    if (c.y == y && c.x < x && c.x < size_.x) {
      best = Shorter(best, MoveRight(x - c.x) + set);
      if (x - c.x <= LongestRewrite) best = Shorter(best, rewriting(c.x));
    }
    // Written in the last column, a cell leaves the wrap pending: the next cell written goes to
    // the start of the next row.
    if (c.x == size_.x && y == c.y + 1 && x <= LongestRewrite) best = Shorter(best, rewriting(0));
    if (y > c.y) {
      std::string across = x == 0 ? set : MoveRight(x) + set;
      if (x > 0 && x <= LongestRewrite) across = Shorter(across, rewriting(0));
      best = Shorter(best, Down(y - c.y) + across);
    }
  }
  out += best;
  out += Cell(next, x, y);
  // Without the pending wrap, a terminal puts its cursor after the last column where it likes.
  cursor_ = wraps_ || x + 1 < size_.x ? TPoint{x + 1, y} : TPoint{-1, -1};
  colours_ = look;
  coloursKnown_ = true;
}

void TScreenEncoder::PlaceCursor(const TScreen& next, TPoint size, std::string& out) {
  const TCaret& caret = next.Caret;
  const TPoint to{std::min(caret.Where.x, size.x - 1), std::min(caret.Where.y, size.y - 1)};
  if (cursor_ != to) {
    std::string best = AbsoluteMove(to.x, to.y);
    const TPoint c = cursor_;
    if (c.x >= 0 && c.y == to.y && c.x < size.x) {
      if (c.x < to.x) {
        best = Shorter(best, MoveRight(to.x - c.x));
        if (to.x - c.x <= LongestRewrite) {
          TCellLook colours = colours_;
          const std::string again = Rewrite(next, to.y, c.x, to.x, colours);
          if (again.size() < best.size()) {
            best = again;
            colours_ = colours;
            coloursKnown_ = true;
          }
        }
      } else {
        best = Shorter(best, MoveLeft(c.x - to.x));
      }
    }
    if (c.x >= 0 && to.y > c.y) {
      best = Shorter(best, Down(to.y - c.y) + (to.x == 0 ? "" : MoveRight(to.x)));
    }
    out += best;
    cursor_ = to;
  }
  if (caret.Visible != visible_ || (caret.Visible && caret.Block != block_)) {
    out += !caret.Visible ? cursorStrings_.Hide
           : caret.Block  ? cursorStrings_.Block
                          : cursorStrings_.Show;
    visible_ = caret.Visible;
    block_ = caret.Block;
  }
}

void TScreenEncoder::Frame(const TScreen* held, const TScreen& next, TPoint size,
                           std::string& out) {
  size_ = size;
  if (held == nullptr || held->Size() != next.Size()) cursor_ = {-1, -1};
  for (const TPoint cell : CellsToDraw(held, next)) {
    if (cell.x >= size.x || cell.y >= size.y) continue;
    // Without a pending wrap the last cell of the screen would scroll it.
    if (!wraps_ && cell.x == size.x - 1 && cell.y == size.y - 1) continue;
    Reach(next, cell.x, cell.y, out);
  }
  if (size.x > 0 && size.y > 0) PlaceCursor(next, size, out);
}
