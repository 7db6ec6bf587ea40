// What the real terminal must draw to go from the cells it holds to the screen the program shows.
#pragma once

#include <vector>

#include "ui/geometry.h"
#include "ui/screen.h"

// The cells to draw, row by row: each whose character, colour or mark differs from what the
// terminal holds, or every cell while that is unknown (nullptr, as after a resize) or of another
// size.
std::vector<TPoint> CellsToDraw(const TScreen* onTerminal, const TScreen& shown);
