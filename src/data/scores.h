// Entering one score, the one change to the class that the score dialog and the class grid both
// make, so that the class holds the same bytes whichever way a score came in.
#pragma once

#include <cstdint>

#include "data/open_class.h"

// Stores student s's score on assignment a of the current term, or NoScore to clear it, as one
// change the teacher can take back, and marks the class changed, even when the score was there.
void SetScore(TOpenClass& open, int16_t s, int16_t a, int16_t score);
