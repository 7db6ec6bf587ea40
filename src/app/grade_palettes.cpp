#include "app/grade_palettes.h"

#include "ui/palette.h"

namespace {

// The help window's eight colours; black-and-white and monochrome share theirs.
constexpr char HelpColor[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
constexpr char HelpGrey[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";

std::string Compose(uint16_t mode, std::string_view help) {
  return std::string(StandardAppPalette(mode)) + std::string(help);
}

}  // namespace

const std::array<std::string, 3> GradePalettes = {
    Compose(apColor, {HelpColor, sizeof HelpColor - 1}),
    Compose(apBlackWhite, {HelpGrey, sizeof HelpGrey - 1}),
    Compose(apMonochrome, {HelpGrey, sizeof HelpGrey - 1}),
};
