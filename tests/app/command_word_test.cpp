/*
 * Runs PaletteForWord over a table of words and video values: a known word picks its palette, and
 * with another word the video value comes back.
 */
#include <gtest/gtest.h>

#include "app/grade_app.h"
#include "ui/palette.h"

namespace {

struct TWordCase {
  const char* Word;
  uint16_t Video;
  uint16_t Palette;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TWordCase.
void PrintTo(const TWordCase& c, std::ostream* os) {
  *os << "word \"" << c.Word << "\", video " << c.Video;
}

class CommandWord : public testing::TestWithParam<TWordCase> {};

TEST_P(CommandWord, PicksThePalette) {
  EXPECT_EQ(PaletteForWord(GetParam().Word, GetParam().Video), GetParam().Palette)
      << "word \"" << GetParam().Word << "\"";
}

// Case does not matter, but the whole word must match: "MON" with apBlackWhite gives apBlackWhite,
// not apMonochrome.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandWord,
    testing::Values(
        TWordCase{"", apColor, apColor}, TWordCase{"", apMonochrome, apMonochrome},
        TWordCase{"", apBlackWhite, apBlackWhite}, TWordCase{"COLOR", apMonochrome, apColor},
        TWordCase{"color", apMonochrome, apColor}, TWordCase{"Color", apBlackWhite, apColor},
        TWordCase{"BW", apColor, apBlackWhite}, TWordCase{"bW", apColor, apBlackWhite},
        TWordCase{"MONO", apColor, apMonochrome}, TWordCase{"mono", apBlackWhite, apMonochrome},
        TWordCase{"/BW", apColor, apColor}, TWordCase{"-mono", apColor, apColor},
        TWordCase{"COLOUR", apMonochrome, apMonochrome}, TWordCase{"COLORS", apColor, apColor},
        TWordCase{" BW", apColor, apColor}, TWordCase{"MON", apBlackWhite, apBlackWhite}));

}  // namespace
