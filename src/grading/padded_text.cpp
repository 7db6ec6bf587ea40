/*
 * Pads text with dots or blanks on the right, or with blanks on the left, and returns a new string
 * each time.
 */
#include "grading/padded_text.h"

namespace {

std::string Padded(std::string_view text, int16_t width, char fill) {
  std::string padded(text);
  // The sign is tested before the cast, which would turn a negative width into a huge size.
  if (width > 0 && padded.size() < static_cast<std::size_t>(width)) padded.resize(width, fill);
  return padded;
}

}  // namespace

std::string PadDots(std::string_view text, int16_t width) {
  return Padded(text, width, '.');
}

std::string PadBlanks(std::string_view text, int16_t width) {
  return Padded(text, width, ' ');
}

std::string Field(int number, int width) {
  return Field(std::to_string(number), width);
}

std::string Field(std::string_view text, int width) {
  std::string field;
  if (static_cast<int>(text.size()) < width) field.assign(width - text.size(), ' ');
  field += text;
  return field;
}
