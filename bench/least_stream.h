// The fewest bytes a careful encoder sends an xterm-256color terminal to go from one frame of the
// program to the next: every changed cell written once, in its colours and attributes; each run
// of changes reached by the cheapest of an absolute move, a move right, CR LF (and a move right
// or a rewrite from the start of the row) or rewriting the unchanged cells between; only the
// colour and attribute changes the cells need, in one sequence each; and the cursor put on the
// caret, shown or hidden as the frame asks. It knows what the terminal holds, the cursor and the
// colours, from the frames before, as the encoder does.
#pragma once

#include <cstdint>

#include "terminal/cell_colours.h"
#include "ui/screen.h"

class TLeastStream {
 public:
  // The bytes that show `next` on a terminal that holds `shown`; without it (the first frame,
  // and after a change of size) the terminal's cells count as unknown and the cursor as lost.
  long Frame(const TScreen* shown, const TScreen& next);

 private:
  // What it costs to get from the cursor to (x, y) of `next` and write the cell there; leaves
  // the cursor after the cell and the colours as the cell's.
  long Reach(const TScreen& next, int x, int y);
  long MoveToCaret(const TScreen& next);
  // The bytes of the cells of row y from `from` to before `to` written again as they stand;
  // `colours` goes from those in force to the last cell's.
  long Rewrite(const TScreen& next, int y, int from, int to, TCellLook& colours) const;
  TCellLook LookAt(const TScreen& next, int x, int y) const;

  TPoint cursor_{-1, -1};  // (-1, -1) while unknown; x may be the width, the wrap pending
  TCellLook colours_;
  bool coloursKnown_ = false;
  bool visible_ = true;
  bool block_ = false;
};
