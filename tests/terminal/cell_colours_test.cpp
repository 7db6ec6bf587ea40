/*
 * Checks how a PC text attribute, one byte with the background in its high four bits and the
 * foreground in its low four, becomes the look a terminal is asked for at each colour depth. A
 * table of attributes runs through one parameterised test, its expected looks built by small
 * helpers. Further tests cover the marks on a cell, the depth chosen for a number of colours, and
 * the palette chosen at start. They call plain functions and share no state, so their order does
 * not matter.
 */
#include "terminal/cell_colours.h"

#include <gtest/gtest.h>

#include "ui/palette.h"

namespace {

// ANSI colour numbers.
enum { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White, Bright };

struct TCase {
  uint8_t Attribute;
  TColourDepth Depth;
  TCellLook Look;
};

TCellLook Colours(int fore, int back, bool bold = false) {
  TCellLook look;
  look.Foreground = fore;
  look.Background = back;
  look.Bold = bold;
  return look;
}

// Leaves both colours at the defaults of TCellLook, so a monochrome row also demands that LookOf
// sets no colour.
TCellLook Mono(bool bold, bool reverse, bool underline, bool hidden = false) {
  TCellLook look;
  look.Bold = bold;
  look.Reverse = reverse;
  look.Underline = underline;
  look.Hidden = hidden;
  return look;
}

// Takes a copy and keeps its colours: 0x77 must still give white on white as well as being hidden.
TCellLook Hidden(TCellLook look) {
  look.Hidden = true;
  return look;
}

// GoogleTest finds this by the type of its argument, so it stays in the namespace of TCase.
// Without the cast to int the attribute byte would print as a character.
void PrintTo(const TCase& c, std::ostream* os) {
  *os << "attribute " << std::hex << int(c.Attribute) << " at depth " << int(c.Depth);
}

class CellColoursTable : public testing::TestWithParam<TCase> {};

// Fields are compared one by one, so a failure names the field that differs, and the rest are
// still checked.
TEST_P(CellColoursTable, Look) {
  const TCase& c = GetParam();
  const TCellLook look = LookOf(c.Attribute, c.Depth);
  EXPECT_EQ(look.Foreground, c.Look.Foreground);
  EXPECT_EQ(look.Background, c.Look.Background);
  EXPECT_EQ(look.Bold, c.Look.Bold);
  EXPECT_EQ(look.Reverse, c.Look.Reverse);
  EXPECT_EQ(look.Underline, c.Look.Underline);
  EXPECT_EQ(look.Hidden, c.Look.Hidden);
}

constexpr auto k16 = TColourDepth::Sixteen;
constexpr auto k8 = TColourDepth::Eight;
constexpr auto NoColour = TColourDepth::None;

// For example, 0x4E has foreground 14, the PC's bright yellow, expected as 3 + 8 = 11, and
// background 4, expected as ANSI red, 1. At eight colours 0x08 is black on black yet not hidden,
// because bold sets it apart; 0x00 has nothing to do so.
INSTANTIATE_TEST_SUITE_P(
    Attributes, CellColoursTable,
    testing::Values(
        // The PC numbers blue 1 and red 4; ANSI the other way round.
        TCase{0x1F, k16, Colours(White + Bright, Blue)}, TCase{0x71, k16, Colours(Blue, White)},
        TCase{0x4E, k16, Colours(Yellow + Bright, Red)}, TCase{0x36, k16, Colours(Yellow, Cyan)},
        TCase{0x25, k16, Colours(Magenta, Green)}, TCase{0x78, k16, Colours(Black + Bright, White)},
        TCase{0x77, k16, Hidden(Colours(White, White))},
        // Eight colours: bright foregrounds become bold, bright backgrounds their base colour.
        TCase{0x1F, k8, Colours(White, Blue, true)}, TCase{0x3E, k8, Colours(Yellow, Cyan, true)},
        TCase{0xC0, k8, Colours(Black, Red)}, TCase{0x00, k8, Hidden(Colours(Black, Black))},
        TCase{0x08, k8, Colours(Black, Black, true)},
        // A monochrome screen.
        TCase{0x07, NoColour, Mono(false, false, false)},
        TCase{0x0F, NoColour, Mono(true, false, false)},
        TCase{0x70, NoColour, Mono(false, true, false)},
        TCase{0x78, NoColour, Mono(true, true, false)},
        TCase{0x01, NoColour, Mono(false, false, true)},
        TCase{0x09, NoColour, Mono(true, false, true)},
        TCase{0x00, NoColour, Mono(false, false, false, true)},
        TCase{0x17, NoColour, Mono(false, false, false)}));

// In shades of grey a hot letter may be the very attribute of its word (the default button's
// title), and a highlighted item only a shade from the rest: their marks add what every terminal
// shows, the highlight keeping its look by swapping its colours under the reverse video.
TEST(CellColours, MarksShowInShadesOfGreyOnly) {
  struct TMarkCase {
    const char* What;
    TCell Cell;
    TColourDepth Depth;
    bool Grey;
    TCellLook Look;
  };
  TCellLook hot = Colours(White + Bright, White);
  hot.Underline = true;
  // 0x70 is black on white; the expected colours are swapped, and reverse video turns them back to
  // black on white.
  TCellLook highlight = Colours(White, Black);
  highlight.Reverse = true;
  TCellLook hotInHighlight = Colours(Black, White + Bright);
  hotInHighlight.Reverse = true;
  hotInHighlight.Underline = true;
  const TMarkCase cases[] = {
      {"a hot letter in colour", {'C', 0x74, mkHotLetter}, k16, false, Colours(Red, White)},
      {"a hot letter in grey", {'C', 0x7F, mkHotLetter}, k16, true, hot},
      {"a highlighted item in grey", {'x', 0x70, mkHighlight}, k16, true, highlight},
      {"a hot letter of the highlighted item",
       {'x', 0x0F, mkHotLetter | mkHighlight},
       k16,
       true,
       hotInHighlight},
      {"a hot letter without colours",
       {'O', 0x70, mkHotLetter},
       NoColour,
       true,
       Mono(false, true, true)},
      {"a highlight without colours",
       {'x', 0x70, mkHighlight},
       NoColour,
       true,
       Mono(false, true, false)},
      {"no marks in grey", {'x', 0x70, 0}, k16, true, Colours(Black, White)},
  };
  for (const TMarkCase& c : cases) {
    const TCellLook look = LookOf(c.Cell, c.Depth, c.Grey);
    EXPECT_EQ(look, c.Look) << c.What;
  }
}

// A count between two depths takes the lower one, so 15 still gives eight colours.
TEST(CellColours, DepthFollowsTheNumberOfColours) {
  EXPECT_EQ(DepthForColours(0), TColourDepth::None);
  EXPECT_EQ(DepthForColours(2), TColourDepth::None);
  EXPECT_EQ(DepthForColours(8), TColourDepth::Eight);
  EXPECT_EQ(DepthForColours(15), TColourDepth::Eight);
  EXPECT_EQ(DepthForColours(16), TColourDepth::Sixteen);
  EXPECT_EQ(DepthForColours(256), TColourDepth::Sixteen);
}

// No colours means monochrome whatever the second argument holds. With colours, a null or empty
// string leaves the colour palette, and "1" selects black and white.
TEST(CellColours, VideoPaletteFromColoursAndNoColor) {
  EXPECT_EQ(VideoPaletteFor(0, nullptr), apMonochrome);
  EXPECT_EQ(VideoPaletteFor(0, "1"), apMonochrome);
  EXPECT_EQ(VideoPaletteFor(8, nullptr), apColor);
  EXPECT_EQ(VideoPaletteFor(256, "1"), apBlackWhite);
  EXPECT_EQ(VideoPaletteFor(256, ""), apColor);
}

}  // namespace
