// The program's three application palettes, indexed by AppPalette: the framework's standard
// entries 1 to 63 for the same mode, then the help window's eight colours as entries 64 to 71,
// the class grid's three marks as entries 72 to 74, and the statistics' two of a bar as 75 and 76.
#pragma once

#include <array>
#include <string>

inline constexpr std::size_t GradePaletteSize = 76;

extern const std::array<std::string, 3> GradePalettes;
