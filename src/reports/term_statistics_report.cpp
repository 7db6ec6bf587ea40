/*
 * Both writers take their figures from one TermStatistics call and read names and points from the
 * term record, so the table and the CSV agree. They differ in how they treat a gap: the table pads
 * or ends the line early to keep values under their headings, while the CSV writes empty cells to
 * keep the number of columns.
 */
#include "reports/term_statistics_report.h"

#include <string>
#include <string_view>

#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "reports/csv_cells.h"
#include "reports/term_statistics.h"
#include "text/code_page.h"

namespace {

constexpr std::string_view TermRowName = "Term percentage";

// The table is made in the code page, so that a name fills its column by its characters, and
// shown as the screen shows it.
void TableLine(std::ostream& out, std::string_view codePageLine) {
  out << CodePageGlyphsToUtf8(codePageLine) << '\n';
}

// Mean, median, lowest and highest in their columns; blank while there is no value.
std::string FigureFields(const TFigures& figures) {
  if (figures.Count == 0) return {};
  return Field(TenthsText(figures.MeanTenths), 6) + Field(TenthsText(figures.MedianTenths), 8) +
         Field(figures.Lowest, 5) + Field(figures.Highest, 6);
}

// The widths 8 and 9 here, and 6, 8, 5 and 6 in FigureFields, repeat those of the heading line in
// WriteTermStatistics; change them together.
std::string CountFields(const TFigures& figures) {
  return Field(figures.Count, 8) + Field(figures.Missing, 9);
}

std::string CsvFigures(const TFigures& figures) {
  std::string cells = std::to_string(figures.Count) + ',' + std::to_string(figures.Missing);
  // Four commas make four empty cells, for mean, median, lowest and highest, so the cell after
  // them stays in its column.
  if (figures.Count == 0) return cells + ",,,,";
  return cells + ',' + TenthsText(figures.MeanTenths) + ',' + TenthsText(figures.MedianTenths) +
         ',' + std::to_string(figures.Lowest) + ',' + std::to_string(figures.Highest);
}

}  // namespace

bool WriteTermStatistics(const TClassRecord& record, int16_t term, std::ostream& out) {
  const TTermStatistics statistics = TermStatistics(record, term);
  const TTermRecord& block = record.Term(term);
  const int students = record.NumStudents;
  TableLine(out, GradeSheetTitle(record, term) + ", " + std::to_string(students) +
                     (students == 1 ? " student" : " students"));
  TableLine(out, "");
  TableLine(out, PadBlanks("Assignment", 22) + Field("Points", 6) + Field("Scores", 8) +
                     Field("Missing", 9) + Field("Mean", 6) + Field("Median", 8) + Field("Low", 5) +
                     Field("High", 6) + Field("Mean %", 8));
  for (const TAssignmentStatistics& assignment : statistics.Assignments) {
    const TAssignmentRec& entry = block.Assignment(assignment.Assignment);
    std::string line = PadBlanks(entry.Name.View(), 22);
    line += entry.PointsPossible > 0 ? Field(entry.PointsPossible, 6) : Field("bonus", 6);
    line += CountFields(assignment.Scores);
    line += FigureFields(assignment.Scores);
    // FigureFields adds no padding when there are no scores, yet this column cannot slip to the
    // left: AssignmentStatistics sets the percentage only when Count is above 0.
    if (assignment.MeanPercentTenths) {
      line += Field(TenthsText(*assignment.MeanPercentTenths) + "%", 8);
    }
    TableLine(out, line);
  }
  // The empty field stands in the Points column, which a term percentage has no use for, and keeps
  // the counts under Scores.
  TableLine(out, PadBlanks(TermRowName, 22) + Field("", 6) + CountFields(statistics.Percentages) +
                     FigureFields(statistics.Percentages));
  TableLine(out, "");
  std::string letters = PadBlanks("Grade", 8);
  std::string counts = PadBlanks("Students", 8);
  // Both lines grow in the same call by the same width, so each count stands under its letter even
  // when letters without a cutoff are skipped.
  ForEachGivenLetter(record, [&](int index, std::string_view letter) {
    letters += Field(letter, 4);
    counts += Field(statistics.LetterCount(index), 4);
  });
  TableLine(out, letters + Field(LetterGradeNames(-1), 4));
  TableLine(out, counts + Field(statistics.LetterCount(-1), 4));
  // Buffered output may fail only when it is flushed, so the state is read after that.
  out.flush();
  return static_cast<bool>(out);
}

bool WriteTermStatisticsCsv(const TClassRecord& record, int16_t term, std::ostream& out) {
  const TTermStatistics statistics = TermStatistics(record, term);
  const TTermRecord& block = record.Term(term);
  out << "Assignment,Points,Scores,Missing,Mean,Median,Lowest,Highest,Mean Percent" << CsvRowEnd;
  for (const TAssignmentStatistics& assignment : statistics.Assignments) {
    const TAssignmentRec& entry = block.Assignment(assignment.Assignment);
    out << CsvName(entry.Name.View()) << ',' << entry.PointsPossible << ','
        << CsvFigures(assignment.Scores) << ',';
    if (assignment.MeanPercentTenths) out << TenthsText(*assignment.MeanPercentTenths);
    out << CsvRowEnd;
  }
  // The double comma leaves Points empty and the last comma leaves Mean Percent empty, which gives
  // this row the header's nine cells.
  out << CsvText(TermRowName) << ",," << CsvFigures(statistics.Percentages) << ',' << CsvRowEnd;
  out << CsvRowEnd << "Grade,Students" << CsvRowEnd;
  ForEachGivenLetter(record, [&](int index, std::string_view letter) {
    out << CsvText(letter) << ',' << statistics.LetterCount(index) << CsvRowEnd;
  });
  // ForEachGivenLetter stops at index 0, so the students without a grade need a row of their own.
  out << "No grade," << statistics.LetterCount(-1) << CsvRowEnd;
  out.flush();
  return static_cast<bool>(out);
}
