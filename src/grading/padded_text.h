// Column filling for the reports and the grade sheet: a text is filled out to its width, never cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text followed by dots up to the width: the dot leaders of the printed reports.
std::string PadDots(std::string_view text, int16_t width);
// The text followed by blanks up to the width.
std::string PadBlanks(std::string_view text, int16_t width);
// Right-aligned in a field of `width`; what is wider than its field is written whole.
std::string Field(int number, int width);
std::string Field(std::string_view text, int width);
