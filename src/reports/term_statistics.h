// How a term went, assignment by assignment and for the class as a whole, in whole numbers as
// the program's grades are: every mean, and the middle of an even count, is rounded down.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/class_record.h"
#include "grading/term_grades.h"

// The figures of the values that are there, and how many are not: a score not entered, or a
// student without a term grade. Mean, Median, Lowest and Highest mean nothing when Count is 0.
struct TFigures {
  int Count = 0;
  int Missing = 0;
  int Sum = 0;
  int Mean = 0;
  // The middle value, or the mean of the two middle ones.
  int Median = 0;
  int Lowest = 0;
  int Highest = 0;
};

// The figures of the values, where NoScore, as NoGrade, marks one that is missing.
TFigures FiguresOf(std::span<const int16_t> values);

struct TAssignmentStatistics {
  int16_t Assignment = 0;
  TFigures Scores;
  // The scores entered against their points possible, in whole percent; NoGrade for a bonus
  // assignment, which has no points possible, and while no score is entered.
  int MeanPercent = NoGrade;
};

struct TTermStatistics {
  std::vector<TAssignmentStatistics> Assignments;
  // The students' term percentages; a student without a grade counts as missing.
  TFigures Percentages;
  // How many students have each letter index, -1 (no grade) to 12 (A+).
  std::array<int, NumCutoffs + 2> LetterCounts{};

  int LetterCount(int index) const { return LetterCounts[static_cast<std::size_t>(index + 1)]; }
};

TTermStatistics TermStatistics(const TClassRecord& record, int16_t term);
// The figures of assignment a of the term alone.
TAssignmentStatistics AssignmentStatistics(const TClassRecord& record, int16_t term, int16_t a);
