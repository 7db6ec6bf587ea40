#include "app/grade_palettes.h"

#include "ui/palette.h"

namespace {

// The help window's eight colours; black-and-white and monochrome share theirs.
constexpr char HelpColor[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
constexpr char HelpGrey[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";

// The class grid's marks: a score above the points possible, a score changed since the last
// save, and both. Without colour they stand apart from the grid's text and its highlighted cell
// by brightness and reverse, and by underline and bold on a monochrome screen.
constexpr char GridColor[] = "\x1E\x3F\x3E";
constexpr char GridBlackWhite[] = "\x78\x0F\x7F";
constexpr char GridMonochrome[] = "\x01\x0F\x09";

// The statistics' bars: the filled part and the rest of a percentage's bar. The rest is shaded
// and the filled part solid, so that without colour they differ by their characters as well.
constexpr char BarsColor[] = "\x1E\x13";
constexpr char BarsBlackWhite[] = "\x0F\x07";
constexpr char BarsMonochrome[] = "\x0F\x07";

std::string Compose(uint16_t mode, std::string_view help, std::string_view grid,
                    std::string_view bars) {
  return std::string(StandardAppPalette(mode)) + std::string(help) + std::string(grid) +
         std::string(bars);
}

}  // namespace

const std::array<std::string, 3> GradePalettes = {
    Compose(apColor, {HelpColor, sizeof HelpColor - 1}, {GridColor, sizeof GridColor - 1},
            {BarsColor, sizeof BarsColor - 1}),
    Compose(apBlackWhite, {HelpGrey, sizeof HelpGrey - 1},
            {GridBlackWhite, sizeof GridBlackWhite - 1},
            {BarsBlackWhite, sizeof BarsBlackWhite - 1}),
    Compose(apMonochrome, {HelpGrey, sizeof HelpGrey - 1},
            {GridMonochrome, sizeof GridMonochrome - 1},
            {BarsMonochrome, sizeof BarsMonochrome - 1}),
};
