// A student's term percentage and its letter grade, computed afresh from the class record on every
// call: nothing is stored, so the grade sheet and the reports can ask as often as they redraw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/class_record.h"

// Whole percent, truncated; above 100 with bonus points; NoGrade when nothing could be earned.
constexpr int16_t NoGrade = -1;

// Points earned against points possible over the term's assignments of one category.
int16_t CategoryPercent(const TClassRecord& record, int16_t term, int16_t student,
                        int16_t category);
// Points earned against points possible over every assignment of the term.
int16_t PointsPercent(const TClassRecord& record, int16_t term, int16_t student);
// The mean of the category percentages, each counted by its weight.
int16_t WeightedPercent(const TClassRecord& record, int16_t term, int16_t student);
// The term percentage by the class's grading method.
int16_t TermPercent(const TClassRecord& record, int16_t term, int16_t student);
// A score against its assignment's points possible; NoGrade while none is entered, and for a
// bonus assignment, which has no points possible.
int16_t AssignmentPercent(const TClassRecord& record, int16_t term, int16_t student,
                          int16_t assignment);
// Whether the student owes the assignment: no score entered for a regular one. A bonus
// assignment is never owed, and an entered 0 is a score.
bool MissingScore(const TClassRecord& record, int16_t term, int16_t student, int16_t assignment);
// -1 for NoGrade, 0 (F) up to 12 (A+): the highest cutoff the percentage reaches.
int16_t LetterIndex(const TClassRecord& record, int16_t percent);
// The two-character letter of a percentage: "--" for NoGrade, "F " below every cutoff.
std::string_view LetterGrade(const TClassRecord& record, int16_t percent);
// A letter grade without the blank that pads a one-letter grade: "A" for "A ".
std::string_view UnpaddedLetter(std::string_view letter);
// A student's line on the grade sheet and in the class grid: the name filled out to 21
// characters, the term percentage `percent` (as TermPercent gives it) in three places with its
// sign and two blanks (" --   " for no grade), and the two-character letter.
std::string StudentGradeLine(const TClassRecord& record, int16_t student, int16_t percent);
