/*
 * Finds the hot key marked in a text and compares it with a key press.
 */
#include "ui/hot_key.h"

#include "text/ascii_case.h"
#include "ui/keys.h"

char HotKey(std::string_view text) {
  const size_t tilde = text.find('~');
  if (tilde == std::string_view::npos || tilde + 1 >= text.size() || text[tilde + 1] == '~') {
    return 0;
  }
  return UpperAscii(text[tilde + 1]);
}

bool MatchesHotKey(const TKeyEvent& key, char hot, bool plainToo) {
  if (hot == 0) return false;
  // A character without an Alt code yields 0, which must not match a KeyCode of 0.
  if (GetAltCode(hot) != 0 && key.KeyCode == GetAltCode(hot)) return true;
  return plainToo && key.CharCode() != 0 && UpperAscii(static_cast<char>(key.CharCode())) == hot;
}
