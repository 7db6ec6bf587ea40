#include "grading/year_grades.h"

#include "grading/term_grades.h"

namespace {

int16_t TermLetterIndex(const TClassRecord& record, int16_t term, int16_t student) {
  return LetterIndex(record, TermPercent(record, term, student));
}

}  // namespace

std::string_view SemesterGrade(const TClassRecord& record, int16_t semester, int16_t student) {
  const int16_t first = semester == 1 ? 1 : 3;
  const int16_t a = TermLetterIndex(record, first, student);
  const int16_t b = TermLetterIndex(record, first + 1, student);
  if (a == -1 || b == -1) return LetterGradeNames(-1);
  // The mean rounds down: a semester of B and B+ is a B.
  return LetterGradeNames((a + b) * 100 / 200);
}

std::string_view FinalGrade(const TClassRecord& record, int16_t student) {
  int sum = 0;
  int count = 0;
  for (int16_t t = 1; t <= record.TermsPerYear; ++t) {
    const int16_t index = TermLetterIndex(record, t, student);
    if (index == -1) continue;
    sum += index;
    ++count;
  }
  if (count == 0) return LetterGradeNames(-1);
  // The one grade that rounds: to the nearest letter, halves up.
  return LetterGradeNames((sum * 100 / count + 50) / 100);
}
