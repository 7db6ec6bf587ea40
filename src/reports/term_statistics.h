// How a term went, assignment by assignment, category by category and for the class as a whole.
// Counts, lowest and highest are whole numbers as the program's grades are; means and medians
// carry one decimal, kept as whole tenths so that the screen and the reports show the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/class_record.h"
#include "grading/term_grades.h"

// The figures of the values that are there, and how many are missing: a score owed, or a
// student without a grade. The means and medians mean nothing when Count is 0.
struct TFigures {
  int Count = 0;
  int Missing = 0;
  int Sum = 0;
  // In tenths, to the nearest tenth with halves away from zero: 815 is 81.5.
  int MeanTenths = 0;
  // The middle value, or the mean of the two middle ones, in tenths.
  int MedianTenths = 0;
  int Lowest = 0;
  int Highest = 0;
};

// The figures of the values, where NoScore, as NoGrade, marks one that is missing.
TFigures FiguresOf(std::span<const int16_t> values);

// A number of tenths with its one decimal: "81.5", "100.0", "-0.5".
std::string TenthsText(int tenths);
// A number of tenths to the nearest whole, halves away from zero: 815 is 82, -5 is -1.
int WholeOfTenths(int tenths);

struct TAssignmentStatistics {
  int16_t Assignment = 0;
  // Nobody owes a bonus assignment, so its scores are never missing.
  TFigures Scores;
  // The scores entered against their points possible, in tenths of a percent; none for a bonus
  // assignment, which has no points possible, and while no score is entered.
  std::optional<int> MeanPercentTenths;
};

struct TTermStatistics {
  std::vector<TAssignmentStatistics> Assignments;
  // The students' percentages in each category; a student counts as missing where the term
  // has nothing to grade in it.
  std::array<TFigures, NumCategories> Categories;
  // The students' term percentages; a student without a grade counts as missing.
  TFigures Percentages;
  // How many students have each letter index, -1 (no grade) to 12 (A+).
  std::array<int, NumCutoffs + 2> LetterCounts{};

  const TFigures& Category(int c) const { return Categories[static_cast<std::size_t>(c) - 1]; }
  // Letter index -1, no grade, counts first.
  int LetterCount(int index) const {
    const int at = index + 1;
    return LetterCounts[static_cast<std::size_t>(at)];
  }
};

TTermStatistics TermStatistics(const TClassRecord& record, int16_t term);

// Each letter from A+ down to F, its index and its name; one that the cutoffs do not give is
// left out, since nobody has it.
template <typename TEach>
void ForEachGivenLetter(const TClassRecord& record, TEach each) {
  for (int index = NumCutoffs; index >= 0; --index) {
    if (index > 0 && record.Cutoff(index) == NoCutoff) continue;
    each(index, UnpaddedLetter(LetterGradeNames(index)));
  }
}
// The figures of assignment a of the term alone.
TAssignmentStatistics AssignmentStatistics(const TClassRecord& record, int16_t term, int16_t a);
