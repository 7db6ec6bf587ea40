#include "grading/year_grades.h"

#include "data/class_record.h"
#include "grading/term_grades.h"

namespace {

int16_t TermLetterIndex(int16_t term, int16_t student) {
  return LetterIndex(TermPercent(term, student));
}

}  // namespace

std::string_view SemesterGrade(int16_t semester, int16_t student) {
  const int16_t first = semester == 1 ? 1 : 3;
  const int16_t a = TermLetterIndex(first, student);
  const int16_t b = TermLetterIndex(first + 1, student);
  if (a == -1 || b == -1) return LetterGradeNames(-1);
  // The mean rounds down: a semester of B and B+ is a B.
  return LetterGradeNames((a + b) * 100 / 200);
}

std::string_view FinalGrade(int16_t student) {
  int sum = 0;
  int count = 0;
  for (int16_t t = 1; t <= ClassRec.TermsPerYear; ++t) {
    const int16_t index = TermLetterIndex(t, student);
    if (index == -1) continue;
    sum += index;
    ++count;
  }
  if (count == 0) return LetterGradeNames(-1);
  // The one grade that rounds: to the nearest letter, halves up.
  return LetterGradeNames((sum * 100 / count + 50) / 100);
}
