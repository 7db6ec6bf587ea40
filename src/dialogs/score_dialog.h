// The "Student Score" dialog: one student's score on one assignment of the current term.
#pragma once

#include <cstdint>

#include "data/open_class.h"

// Shows the student, the category and the assignment, and what the assignment is worth; on OK
// stores the typed score, or NoScore for an empty field, and marks the class changed. Does
// nothing when either number is 0.
void EditScore(TOpenClass& open, int16_t s, int16_t a);

// The same dialog as one of the run that asks every student's score on a new assignment, where
// Ctrl-C ends the whole run as Esc ends this one dialog: answers false when the teacher ended
// it, leaving this student and the ones after without a score.
bool EditScoreInRun(TOpenClass& open, int16_t s, int16_t a);
