/*
 * Both forms share one range test per byte, so the length never changes.
 */
#include "text/ascii_case.h"

char UpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = UpperAscii(ch);
  return upper;
}
