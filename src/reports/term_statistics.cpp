/*
 * Reduces a term's scores and grades to counts, means, medians and extremes. TermStatistics goes
 * through the assignments, the categories and the term percentages in turn, gathers each set of
 * values into a column and hands it to FiguresOf, which sets missing entries aside. Fractions stay
 * in integer tenths, rounded by RoundedTenths, so no floating point is involved.
 */
#include "reports/term_statistics.h"

#include <algorithm>
#include <cstdlib>

namespace {

// numerator / denominator in tenths, to the nearest tenth, halves away from zero.
int RoundedTenths(int64_t numerator, int64_t denominator) {
  // Twice the tenths, cut to an integer, still holds the half that decides the rounding. For 163 /
  // 2 this is 1630, and (1630 + 1) / 2 = 815, or 81.5. The denominator must not be 0, which
  // callers check first.
  const int64_t twice = numerator * 20 / denominator;
  return static_cast<int>((twice + (twice < 0 ? -1 : 1)) / 2);
}

}  // namespace

TFigures FiguresOf(std::span<const int16_t> values) {
  std::vector<int> there;
  TFigures figures;
  for (int16_t value : values) {
    if (value == NoScore) {
      ++figures.Missing;
    } else {
      there.push_back(value);
      figures.Sum += value;
    }
  }
  figures.Count = static_cast<int>(there.size());
  if (there.empty()) return figures;
  std::sort(there.begin(), there.end());
  const std::size_t middle = there.size() / 2;
  figures.MeanTenths = RoundedTenths(figures.Sum, figures.Count);
  // For an even count, half the sum times ten is the sum times five, exact in tenths: 81 and 82
  // give 815.
  figures.MedianTenths =
      there.size() % 2 == 1 ? there[middle] * 10 : (there[middle - 1] + there[middle]) * 5;
  figures.Lowest = there.front();
  figures.Highest = there.back();
  return figures;
}

std::string TenthsText(int tenths) {
  const std::string sign = tenths < 0 ? "-" : "";
  const int size = std::abs(tenths);
  return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

int WholeOfTenths(int tenths) {
  return RoundedTenths(tenths, 100);
}

TAssignmentStatistics AssignmentStatistics(const TClassRecord& record, int16_t term, int16_t a) {
  const TTermRecord& block = record.Term(term);
  std::vector<int16_t> column;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    const int16_t score = block.Score(s, a);
    // A blank score that is not owed is left out; one that is owed goes in as NoScore, so that
    // FiguresOf counts it as missing.
    if (score != NoScore || MissingScore(record, term, s, a)) column.push_back(score);
  }
  TAssignmentStatistics assignment;
  assignment.Assignment = a;
  assignment.Scores = FiguresOf(column);
  const int points = block.Assignment(a).PointsPossible;
  if (points > 0 && assignment.Scores.Count > 0) {
    // Scores of 8 and 9 out of 10 give 1700 / 20, kept as 850.
    assignment.MeanPercentTenths =
        RoundedTenths(int64_t{assignment.Scores.Sum} * 100, assignment.Scores.Count * points);
  }
  return assignment;
}

TTermStatistics TermStatistics(const TClassRecord& record, int16_t term) {
  // FiguresOf tests only for NoScore, while the percentages below can be NoGrade.
  static_assert(NoScore == NoGrade, "one mark for a missing value, score or grade");
  TTermStatistics statistics;
  for (int16_t a = 1; a <= record.Term(term).NumAssignments; ++a) {
    statistics.Assignments.push_back(AssignmentStatistics(record, term, a));
  }
  std::vector<int16_t> column;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    column.clear();
    for (int16_t s = 1; s <= record.NumStudents; ++s) {
      column.push_back(CategoryPercent(record, term, s, c));
    }
    statistics.Categories[static_cast<std::size_t>(c - 1)] = FiguresOf(column);
  }
  std::vector<int16_t> percentages;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    const int16_t percent = TermPercent(record, term, s);
    percentages.push_back(percent);
    // Index -1 lands in slot 0 and 12 in slot 13.
    ++statistics.LetterCounts[static_cast<std::size_t>(LetterIndex(record, percent) + 1)];
  }
  statistics.Percentages = FiguresOf(percentages);
  return statistics;
}
