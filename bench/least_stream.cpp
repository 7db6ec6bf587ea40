/*
 * Counts bytes without sending any: each piece of output is priced by arithmetic on the length of
 * its escape sequence or character. Frame puts the cells to draw through Reach one by one, then
 * MoveToCaret, and each step prices several routes and keeps the cheapest. The cursor and colours
 * one step leaves are where the next begins, so one stream must be given its frames in the order
 * they are shown. The helpers without state come first and know only lengths.
 */
#include "least_stream.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "terminal/screen_diff.h"
#include "text/code_page.h"

namespace {

int Digits(int n) {
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}

// CSI row ; column H, with the parameters that are 1 left out.
long AbsoluteMove(int x, int y) {
  if (x == 0) return y == 0 ? 3 : 3 + Digits(y + 1);
  // ESC, [, ; and H make the 4: (9, 4) is row 5, column 10, so 4 + 1 + 2 = 7 bytes.
  return 4 + (y == 0 ? 0 : Digits(y + 1)) + Digits(x + 1);
}

// CSI n C, or CSI C for one cell.
long MoveRight(int n) {
  return n == 1 ? 3 : 3 + Digits(n);
}

// Backspaces, or CSI n D.
long MoveLeft(int n) {
  // Backspaces win up to 3 cells and tie at 4; from 5 cells on the sequence is shorter, 4 bytes
  // against 5.
  return std::min<long>(n, 3 + Digits(n));
}

long Utf8Length(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  if (ch < 0x10000) return 3;
  return 4;
}

long CellBytes(const TScreen& screen, const TCellLook& look, int x, int y) {
  // A hidden cell counts as one byte whatever character it holds.
  return look.Hidden ? 1 : Utf8Length(CodePageToUnicode(screen.At(x, y).Ch));
}

// The parameters of one SGR sequence that goes from `from` to `to`, or sets `to` from nothing
// (after a 0) when `from` is null.
long SgrBytes(const TCellLook* from, const TCellLook& to) {
  std::vector<int> lengths;
  const TCellLook none;
  const TCellLook& base = from != nullptr ? *from : none;
  if (from == nullptr) lengths.push_back(1);
  if (from == nullptr || base.Foreground != to.Foreground) {
    lengths.push_back(2);  // 30 to 37, 90 to 97
  }
  if (from == nullptr || base.Background != to.Background) {
    lengths.push_back(to.Background < 8 ? 2 : 3);  // 40 to 47, 100 to 107
  }
  // An attribute goes on with a one-digit parameter and off with a two-digit one (22, 27, 24).
  if (base.Bold != to.Bold) lengths.push_back(to.Bold ? 1 : 2);
  if (base.Reverse != to.Reverse) lengths.push_back(to.Reverse ? 1 : 2);
  if (base.Underline != to.Underline) lengths.push_back(to.Underline ? 1 : 2);
  if (lengths.empty()) return 0;
  // ESC, [ and m, and a semicolon between parameters: lengths 1, 2, 2 and 1 give 3 + 3 + 6 = 12
  // bytes.
  long bytes = 3 + static_cast<long>(lengths.size()) - 1;
  for (const int length : lengths) bytes += length;
  return bytes;
}

// Hidden is left out, since SgrBytes has no parameter for it and it alone must not cost a
// sequence.
bool SameColours(const TCellLook& a, const TCellLook& b) {
  return a.Foreground == b.Foreground && a.Background == b.Background && a.Bold == b.Bold &&
         a.Reverse == b.Reverse && a.Underline == b.Underline;
}

// From colours in force (null while unknown) to those of `to`, by changes or anew after a 0.
long ColourBytes(const TCellLook* from, const TCellLook& to) {
  if (from != nullptr && SameColours(*from, to)) return 0;
  const long anew = SgrBytes(nullptr, to);
  // Starting anew can win: bold, reverse and underline all going off take 3 + 2 + 6 = 11 bytes,
  // but a 0 with both colours, the background below 8, takes 3 + 2 + 5 = 10.
  return from == nullptr ? anew : std::min(anew, SgrBytes(from, to));
}

}  // namespace

TCellLook TLeastStream::LookAt(const TScreen& next, int x, int y) const {
  // Sixteen colours keep to the parameter lengths SgrBytes counts.
  return LookOf(next.At(x, y), TColourDepth::Sixteen, next.GreyShades);
}

long TLeastStream::Rewrite(const TScreen& next, int y, int from, int to, TCellLook& colours) const {
  long bytes = 0;
  // A local copy, so that a route can be priced without changing the stream; after the first cell
  // the colours are known in any case.
  bool known = coloursKnown_;
  for (int x = from; x < to; ++x) {
    const TCellLook look = LookAt(next, x, y);
    bytes += ColourBytes(known ? &colours : nullptr, look) + CellBytes(next, look, x, y);
    colours = look;
    known = true;
  }
  return bytes;
}

long TLeastStream::Reach(const TScreen& next, int x, int y) {
  const TCellLook look = LookAt(next, x, y);
  const TCellLook* inForce = coloursKnown_ ? &colours_ : nullptr;
  // The absolute move works from anywhere, so it is the starting price, and the only one when the
  // cursor is lost or the cell lies above it or to its left in the row.
  long best = AbsoluteMove(x, y) + ColourBytes(inForce, look);
  const int width = next.Width();
  const auto rewriting = [&](int row, int from) {
    // Each trial works on its own copy, because a route not taken must leave no trace in colours_.
    TCellLook colours = colours_;
    const long bytes = Rewrite(next, row, from, x, colours);
    const bool known = coloursKnown_ || from < x;
    return bytes + ColourBytes(known ? &colours : nullptr, look);
  };
  if (cursor_.x >= 0) {
    const TPoint c = cursor_;
    if (c.y == y && c.x == x) best = ColourBytes(inForce, look);
    if (c.y == y && c.x < x && c.x < width) {
      best = std::min(best, MoveRight(x - c.x) + ColourBytes(inForce, look));
      best = std::min(best, rewriting(y, c.x));
    }
    // A cell written in the last column leaves the wrap pending: the next cell written goes to
    // the start of the next row.
    if (c.x == width && y == c.y + 1) best = std::min(best, rewriting(y, 0));
    if (y > c.y) {
      // One CR and a LF for each row: from row 2 to row 5 is 1 + 3 = 4 bytes, ending in column 0.
      const long down = 1 + (y - c.y);
      best = std::min(best, down + (x == 0 ? ColourBytes(inForce, look)
                                           : std::min(MoveRight(x) + ColourBytes(inForce, look),
                                                      rewriting(y, 0))));
    }
  }
  // The same state follows whichever route was cheapest, so the choice for one cell cannot make a
  // later one dearer.
  cursor_ = {x + 1, y};
  colours_ = look;
  coloursKnown_ = true;
  return best + CellBytes(next, look, x, y);
}

long TLeastStream::MoveToCaret(const TScreen& next) {
  const TCaret& caret = next.Caret;
  const TPoint to = caret.Where;
  long best = 0;
  if (cursor_ != to) {
    best = AbsoluteMove(to.x, to.y);
    // With the wrap pending, moves within the row are not considered.
    if (cursor_.x >= 0 && cursor_.y == to.y && cursor_.x < next.Width()) {
      if (cursor_.x < to.x) {
        best = std::min(best, MoveRight(to.x - cursor_.x));
        TCellLook colours = colours_;
        best = std::min(best, Rewrite(next, to.y, cursor_.x, to.x, colours));
      } else {
        best = std::min(best, MoveLeft(cursor_.x - to.x));
      }
    }
    if (cursor_.x >= 0 && to.y > cursor_.y) {
      best = std::min(best, 1 + (to.y - cursor_.y) + (to.x == 0 ? 0 : MoveRight(to.x)));
    }
    cursor_ = to;
  }
  // civis, cnorm and cvvis of xterm-256color.
  if (caret.Visible != visible_ || (caret.Visible && caret.Block != block_)) {
    // A change of shape while the caret stays hidden costs nothing; showing it again is charged
    // through visible_.
    best += !caret.Visible ? 6 : caret.Block ? 10 : 12;
    visible_ = caret.Visible;
    block_ = caret.Block;
  }
  return best;
}

long TLeastStream::Frame(const TScreen* shown, const TScreen& next) {
  // Only the cursor is forgotten here; colours and caret state carry over from the frame before.
  if (shown == nullptr || shown->Size() != next.Size()) cursor_ = {-1, -1};
  long bytes = 0;
  for (const TPoint cell : CellsToDraw(shown, next)) bytes += Reach(next, cell.x, cell.y);
  // The caret comes last, since drawing cells moves the cursor; a frame with no cells to draw may
  // still cost a caret move.
  return bytes + MoveToCaret(next);
}
