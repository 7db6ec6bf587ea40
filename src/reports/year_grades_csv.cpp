/*
 * Writes one header row and then a row per student, both shaped by the same trimester test. A year
 * of quarters has twelve columns, and one of trimesters, which has no semester grades, has eight.
 */
#include "reports/year_grades_csv.h"

#include <string>

#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "reports/csv_cells.h"

bool WriteYearGradesCsv(const TClassRecord& record, std::ostream& out) {
  // As the year summary lays it out: any count but three is a year of quarters.
  const bool trimesters = record.TermsPerYear == 3;
  const int16_t terms = trimesters ? 3 : 4;
  const char termLetter = trimesters ? 'T' : 'Q';
  out << CsvText("Student");
  for (int16_t t = 1; t <= terms; ++t) {
    const std::string term = termLetter + std::to_string(t);
    out << ',' << CsvText(term + " Percent") << ',' << CsvText(term + " Grade");
  }
  // This condition must match the one in the student loop, or the final grade would stand under
  // the wrong heading.
  if (!trimesters) out << ',' << CsvText("S1 Grade") << ',' << CsvText("S2 Grade");
  out << ',' << CsvText("Final Grade") << CsvRowEnd;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    out << CsvName(record.StudentName(s).View());
    for (int16_t t = 1; t <= terms; ++t) {
      // The letter is derived from this same percentage, so the two cells cannot disagree.
      const int16_t percent = TermPercent(record, t, s);
      out << ',' << CsvPercent(percent) << ',' << CsvLetter(LetterGrade(record, percent));
    }
    if (!trimesters) {
      out << ',' << CsvLetter(SemesterGrade(record, 1, s)) << ','
          << CsvLetter(SemesterGrade(record, 2, s));
    }
    out << ',' << CsvLetter(FinalGrade(record, s)) << CsvRowEnd;
  }
  out.flush();
  return static_cast<bool>(out);
}
