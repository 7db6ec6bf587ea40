// Whole numbers as the gradebook reads them from text, in the dialogs' fields and on the tools'
// command lines alike: decimal text, read the way the gradebook has always read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of a decimal text: leading blanks skipped, an optional minus sign, then digits only.
// None when the text is empty, holds anything else, or lies outside 32 bits.
std::optional<int32_t> NumberFromText(std::string_view text);
