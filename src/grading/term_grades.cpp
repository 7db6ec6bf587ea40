/*
 * Turns a student's scores into whole percentages, and a percentage into a letter. A term is rated
 * either by all its points together or by a weighted mean of category percentages, and TermPercent
 * chooses between the two by the class's grading method. NoGrade stands for nothing to rate at
 * each step: the weighted mean passes over such a category, and LetterIndex turns it into -1.
 */
#include "grading/term_grades.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "grading/padded_text.h"

namespace {

// Stands for no filter in EarnedPercent; real categories are numbered from 1.
constexpr int AnyCategory = 0;

// Bonus points hundreds of times the points possible could pass 16 bits; a wrapped value would
// come out as a plainly wrong grade, even as NoGrade, so the percentage stops at the limit.
int16_t Saturated(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

int16_t PercentOf(int32_t earned, int32_t possible) {
  if (possible == 0) return NoGrade;
  // Multiplying first keeps the fraction until the division drops it: 17 of 18 gives 1700 / 18 =
  // 94.
  return Saturated(earned * 100 / possible);
}

int16_t EarnedPercent(const TClassRecord& record, int16_t term, int16_t student, int category) {
  const TTermRecord& block = record.Term(term);
  int32_t earned = 0;
  int32_t possible = 0;
  for (int a = 1; a <= block.NumAssignments; ++a) {
    const TAssignmentRec& assignment = block.Assignment(a);
    if (category != AnyCategory && assignment.Category != category) continue;
    const int16_t score = block.Score(student, a);
    // A missing score earns nothing, yet its points possible still count: 18 of 20 with a missing
    // 10 gives 1800 / 30 = 60.
    if (score != NoScore) earned += score;
    // A bonus assignment adds 0 here, so its score only lifts the result: 20 of 20 and 2 bonus
    // points give 110.
    possible += assignment.PointsPossible;
  }
  return PercentOf(earned, possible);
}

}  // namespace

int16_t CategoryPercent(const TClassRecord& record, int16_t term, int16_t student,
                        int16_t category) {
  return EarnedPercent(record, term, student, category);
}

int16_t PointsPercent(const TClassRecord& record, int16_t term, int16_t student) {
  return EarnedPercent(record, term, student, AnyCategory);
}

int16_t WeightedPercent(const TClassRecord& record, int16_t term, int16_t student) {
  // Every category's points in one pass over the term, as the class grid asks this of every
  // student on each redraw.
  const TTermRecord& block = record.Term(term);
  std::array<int32_t, NumCategories> earned{};
  std::array<int32_t, NumCategories> possible{};
  for (int a = 1; a <= block.NumAssignments; ++a) {
    const TAssignmentRec& assignment = block.Assignment(a);
    const int16_t category = assignment.Category;
    // Any other number would index outside the two arrays.
    if (category < 1 || category > NumCategories) continue;
    const int16_t score = block.Score(student, a);
    if (score != NoScore) earned[static_cast<size_t>(category - 1)] += score;
    possible[static_cast<size_t>(category - 1)] += assignment.PointsPossible;
  }
  int32_t weights = 0;
  // Four products of two 16-bit values can pass 32 bits only with weights no dialog stores; the
  // wider sum keeps a damaged file from overflowing.
  int64_t total = 0;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    const int16_t weight = record.Category(c).Weight;
    if (weight <= 0) continue;
    const size_t k = static_cast<size_t>(c - 1);
    const int16_t percent = PercentOf(earned[k], possible[k]);
    // A category without points possible leaves its weight out as well, so the others share the
    // whole grade. With weights 60 and 40 and percentages 85 and 92 the mean is 8780 / 100 = 87;
    // with the second one empty it is 5100 / 60 = 85.
    if (percent == NoGrade) continue;
    weights += weight;
    total += static_cast<int32_t>(weight) * percent;
  }
  if (weights == 0) return NoGrade;
  // A mean under positive weights lies between its smallest and largest percentage, so it fits 16
  // bits.
  return static_cast<int16_t>(total / weights);
}

int16_t TermPercent(const TClassRecord& record, int16_t term, int16_t student) {
  if (record.GradingMethod == gmCategoryWeights) return WeightedPercent(record, term, student);
  return PointsPercent(record, term, student);
}

int16_t AssignmentPercent(const TClassRecord& record, int16_t term, int16_t student,
                          int16_t assignment) {
  const TTermRecord& block = record.Term(term);
  const int16_t score = block.Score(student, assignment);
  const int16_t points = block.Assignment(assignment).PointsPossible;
  if (score == NoScore || points == 0) return NoGrade;
  return Saturated(score * 100 / points);
}

bool MissingScore(const TClassRecord& record, int16_t term, int16_t student, int16_t assignment) {
  const TTermRecord& block = record.Term(term);
  return block.Score(student, assignment) == NoScore &&
         block.Assignment(assignment).PointsPossible > 0;
}

int16_t LetterIndex(const TClassRecord& record, int16_t percent) {
  if (percent == NoGrade) return -1;
  int16_t index = 0;
  for (int16_t k = 1; k <= NumCutoffs; ++k) {
    const int16_t cutoff = record.Cutoff(k);
    // Unset cutoffs are skipped, and the scan runs to the end, so the last cutoff reached decides.
    if (cutoff != NoCutoff && percent >= cutoff) index = k;
  }
  return index;
}

std::string_view LetterGrade(const TClassRecord& record, int16_t percent) {
  return LetterGradeNames(LetterIndex(record, percent));
}

std::string_view UnpaddedLetter(std::string_view letter) {
  if (letter.ends_with(' ')) letter.remove_suffix(1);
  return letter;
}

std::string StudentGradeLine(const TClassRecord& record, int16_t student, int16_t percent) {
  std::string line = PadBlanks(record.StudentName(student).View(), 21);
  // Both forms take six places, which keeps the letters in one column for percentages up to 999.
  line += percent == NoGrade ? " --   " : Field(percent, 3) + "%  ";
  line += LetterGrade(record, percent);
  return line;
}
