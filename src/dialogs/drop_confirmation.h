// The Yes/No question before a student or an assignment is dropped: two centred lines, and No
// the default, so Enter keeps what would be dropped.
#pragma once

#include <cstdint>
#include <string_view>

// A box `width` wide with no title, the two lines centred above the buttons ~Y~es and ~N~o
// whose left edges are given; answers whether the teacher chose Yes.
bool ConfirmDrop(int width, uint16_t helpCtx, std::string_view firstLine,
                 std::string_view secondLine, int yesLeft, int noLeft);
