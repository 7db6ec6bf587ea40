// How a cell's PC text attribute looks on a terminal of a given colour depth. The attribute byte
// holds the foreground in its low nibble and the background in its high nibble, in the PC's
// order of colours (blue before red); terminals number theirs the ANSI way (red before blue).
#pragma once

#include <cstdint>

#include "ui/screen.h"

enum class TColourDepth {
  None,     // no colour at all: a monochrome screen's reverse, bold and underline
  Eight,    // the eight base colours, bright foregrounds as bold
  Sixteen,  // all sixteen PC colours
};

struct TCellLook {
  int Foreground = 7;  // ANSI colour number; unused when the depth is None
  int Background = 0;
  bool Bold = false;
  bool Reverse = false;
  bool Underline = false;
  bool Hidden = false;  // the glyph cannot be seen, so a blank is shown instead

  bool operator==(const TCellLook&) const = default;
};

// The depth a terminal offers with this many colours.
TColourDepth DepthForColours(int colours);
// The palette the video mode gives: monochrome where the terminal shows no colour, black and
// white when the NO_COLOR variable (`noColour`, null when unset) asks for none, else colour.
uint16_t VideoPaletteFor(int colours, const char* noColour);
// The look of `attribute` at `depth`.
TCellLook LookOf(uint8_t attribute, TColourDepth depth);
// The look of a cell. Where the attributes are shades of grey (`greyShades`), a hot letter and a
// highlighted item need not differ from the text around them by more than a shade, or not at
// all, so their marks show as attributes every terminal has: a hot letter underlined, and the
// highlighted item in reverse video, its colours swapped so that it looks as it did. A screen
// without colours tells the highlight by its attributes already.
TCellLook LookOf(const TCell& cell, TColourDepth depth, bool greyShades);
