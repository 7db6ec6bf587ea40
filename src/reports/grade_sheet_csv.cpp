/*
 * Writes a term's grade sheet to a stream: the heading row, two optional detail rows, then a row
 * for each student. Each row has a name cell, a cell per assignment and two closing cells, so the
 * columns line up.
 */
#include "reports/grade_sheet_csv.h"

#include "grading/term_grades.h"
#include "reports/csv_cells.h"

bool WriteGradeSheetCsv(const TClassRecord& record, int16_t term, std::ostream& out, bool details) {
  const TTermRecord& block = record.Term(term);
  out << CsvText("Student");
  for (int16_t a = 1; a <= block.NumAssignments; ++a) {
    out << ',' << CsvName(block.Assignment(a).Name.View());
  }
  out << ',' << CsvText("Percent") << ',' << CsvText("Grade") << CsvRowEnd;
  if (details) {
    // A bonus assignment has 0 points possible, as the statistics give it.
    out << CsvText("Points possible");
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      out << ',' << block.Assignment(a).PointsPossible;
    }
    // The two commas stand for empty percent and grade cells.
    out << ",," << CsvRowEnd << CsvText("Category");
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      out << ',' << CsvName(record.Category(block.Assignment(a).Category).Name.View());
    }
    out << ",," << CsvRowEnd;
  }
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    out << CsvName(record.StudentName(s).View());
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      out << ',';
      // Without a score the cell stays empty, so it cannot pass for a 0.
      if (block.Score(s, a) != NoScore) out << block.Score(s, a);
    }
    const int16_t percent = TermPercent(record, term, s);
    out << ',' << CsvPercent(percent) << ',' << CsvLetter(LetterGrade(record, percent))
        << CsvRowEnd;
  }
  // Brings out a write error that buffering held back.
  out.flush();
  return static_cast<bool>(out);
}
