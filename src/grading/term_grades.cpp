#include "grading/term_grades.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/class_record.h"

namespace {

constexpr int AnyCategory = 0;

// Bonus points hundreds of times the points possible could pass 16 bits; a wrapped value would
// come out as a plainly wrong grade, even as NoGrade, so the percentage stops at the limit.
int16_t Saturated(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

int16_t EarnedPercent(int16_t term, int16_t student, int category) {
  const TTermRecord& record = ClassRec.Term(term);
  int32_t earned = 0;
  int32_t possible = 0;
  for (int a = 1; a <= record.NumAssignments; ++a) {
    const TAssignmentRec& assignment = record.Assignment(a);
    if (category != AnyCategory && assignment.Category != category) continue;
    const int16_t score = record.Score(student, a);
    if (score != NoScore) earned += score;
    possible += assignment.PointsPossible;
  }
  if (possible == 0) return NoGrade;
  return Saturated(earned * 100 / possible);
}

}  // namespace

int16_t CategoryPercent(int16_t term, int16_t student, int16_t category) {
  return EarnedPercent(term, student, category);
}

int16_t PointsPercent(int16_t term, int16_t student) {
  return EarnedPercent(term, student, AnyCategory);
}

int16_t WeightedPercent(int16_t term, int16_t student) {
  int32_t weights = 0;
  // Four products of two 16-bit values can pass 32 bits only with weights no dialog stores; the
  // wider sum keeps a damaged file from overflowing.
  int64_t total = 0;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    const int16_t weight = ClassRec.Category(c).Weight;
    if (weight <= 0) continue;
    const int16_t percent = CategoryPercent(term, student, c);
    if (percent == NoGrade) continue;
    weights += weight;
    total += static_cast<int32_t>(weight) * percent;
  }
  if (weights == 0) return NoGrade;
  return static_cast<int16_t>(total / weights);
}

int16_t TermPercent(int16_t term, int16_t student) {
  if (ClassRec.GradingMethod == gmCategoryWeights) return WeightedPercent(term, student);
  return PointsPercent(term, student);
}

int16_t LetterIndex(int16_t percent) {
  if (percent == NoGrade) return -1;
  int16_t index = 0;
  for (int16_t k = 1; k <= NumCutoffs; ++k) {
    const int16_t cutoff = ClassRec.Cutoff(k);
    if (cutoff != NoCutoff && percent >= cutoff) index = k;
  }
  return index;
}

std::string_view LetterGrade(int16_t percent) {
  return LetterGradeNames(LetterIndex(percent));
}
