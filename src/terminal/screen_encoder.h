// The bytes that take a terminal from the cells it holds to the next frame of the program.
// Only changed cells are written, each once; the cursor reaches each run of them by the cheapest
// of an absolute move, a move right, CR LF (then a move right, or the row written again from its
// start) and writing again the unchanged cells between; colours and attributes change only where
// the cells need it, in one sequence each time; and the cursor ends on the caret, shown or
// hidden. The terminal speaks ECMA-48, as xterm, VTE, tmux and the Linux console do; how it shows
// and hides its cursor comes from its description.
#pragma once

#include <string>

#include "terminal/cell_colours.h"
#include "ui/screen.h"

struct TCursorStrings {
  std::string Hide;   // civis
  std::string Show;   // cnorm
  std::string Block;  // cvvis, the insert-mode shape
};

class TScreenEncoder {
 public:
  TScreenEncoder() = default;
  // `wraps`: writing the last cell of a row leaves the cursor there with the wrap pending (xenl),
  // so that even the last cell of the screen is written without scrolling it.
  TScreenEncoder(TColourDepth depth, TCursorStrings cursor, bool wraps);

  // Appends to `out` what shows `next` on a terminal of `size` that holds `held`, or cells of
  // its own (null: at first and after a change of size); cells beyond `size` are left out.
  void Frame(const TScreen* held, const TScreen& next, TPoint size, std::string& out);

 private:
  std::string Colours(const TCellLook& look) const;
  std::string Cell(const TScreen& next, int x, int y) const;
  // The unchanged cells of row y from `from` to before `to`, written again; `colours` follows.
  std::string Rewrite(const TScreen& next, int y, int from, int to, TCellLook& colours) const;
  void Reach(const TScreen& next, int x, int y, std::string& out);
  void PlaceCursor(const TScreen& next, TPoint size, std::string& out);
  TCellLook LookAt(const TScreen& next, int x, int y) const;

  TColourDepth depth_ = TColourDepth::Sixteen;
  TCursorStrings cursorStrings_;
  bool wraps_ = true;
  TPoint size_;
  TPoint cursor_{-1, -1};  // (-1, -1) while unknown; x may be the width, the wrap pending
  TCellLook colours_;
  bool coloursKnown_ = false;
  bool visible_ = false;
  bool block_ = false;
};
