/*
 * std::from_chars skips no blanks itself, so leading spaces go first; it must then stop exactly at
 * the end, so "12 " gives none.
 */
#include "text/number_text.h"

#include <charconv>

std::optional<int32_t> NumberFromText(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
