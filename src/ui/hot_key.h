#pragma once

#include <string_view>

#include "ui/event.h"

// The letter or digit a control's text marks with tildes (as in "~Y~es"), upper-cased; 0 when
// the text marks none.
char HotKey(std::string_view text);

// Whether a key presses the hot key `hot`: its Alt key always, and the plain character in either
// case when `plainToo` (the control is focused, or the focused view left the key alone).
bool MatchesHotKey(const TKeyEvent& key, char hot, bool plainToo);
