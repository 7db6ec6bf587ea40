#include "terminal/cell_colours.h"

#include <utility>

#include "ui/palette.h"

namespace {

// PC colour number (0..7) to ANSI colour number.
constexpr int AnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A monochrome adapter knows black, normal, bright, underline and reverse; which one a cell
// gets follows from the colour bits the way the adapter decodes them.
TCellLook MonochromeLook(uint8_t attribute) {
  TCellLook look;
  const int fore = attribute & 0x07;
  const int back = (attribute >> 4) & 0x07;
  look.Bold = (attribute & 0x08) != 0;
  if (fore == 0 && back == 7) {
    look.Reverse = true;
  } else if (fore == 0 && back == 0) {
    look.Hidden = true;
    look.Bold = false;
  } else if (fore == 1) {
    look.Underline = true;
  }
  return look;
}

}  // namespace

TColourDepth DepthForColours(int colours) {
  if (colours >= 16) return TColourDepth::Sixteen;
  if (colours >= 8) return TColourDepth::Eight;
  return TColourDepth::None;
}

uint16_t VideoPaletteFor(int colours, const char* noColour) {
  if (DepthForColours(colours) == TColourDepth::None) return apMonochrome;
  // The convention asks for no colour whenever the variable is set and not empty.
  if (noColour != nullptr && noColour[0] != '\0') return apBlackWhite;
  return apColor;
}

TCellLook LookOf(const TCell& cell, TColourDepth depth, bool greyShades) {
  TCellLook look = LookOf(cell.Attr, depth);
  if (!greyShades) return look;
  if ((cell.Marks & mkHotLetter) != 0) look.Underline = true;
  if ((cell.Marks & mkHighlight) != 0 && depth != TColourDepth::None) {
    std::swap(look.Foreground, look.Background);
    look.Reverse = true;
  }
  return look;
}

TCellLook LookOf(uint8_t attribute, TColourDepth depth) {
  if (depth == TColourDepth::None) return MonochromeLook(attribute);
  TCellLook look;
  const int fore = attribute & 0x0F;
  const int back = attribute >> 4;
  if (depth == TColourDepth::Sixteen) {
    look.Foreground = AnsiOfPc[fore & 7] + (fore & 8);
    look.Background = AnsiOfPc[back & 7] + (back & 8);
    look.Hidden = fore == back;
  } else {
    look.Foreground = AnsiOfPc[fore & 7];
    look.Background = AnsiOfPc[back & 7];
    look.Bold = (fore & 8) != 0;
    look.Hidden = look.Foreground == look.Background && !look.Bold;
  }
  return look;
}
