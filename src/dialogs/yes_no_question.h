// The gradebook's Yes/No question, before a student or an assignment is dropped or a file is
// replaced: two centred lines, and No the default, so Enter keeps what is there.
#pragma once

#include <cstdint>
#include <string_view>

// A box `width` wide with no title, the two lines centred above the buttons ~Y~es and ~N~o
// whose left edges are given; answers whether the teacher chose Yes.
bool AskYesNo(int width, uint16_t helpCtx, std::string_view firstLine, std::string_view secondLine,
              int yesLeft, int noLeft);
