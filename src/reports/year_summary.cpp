/*
 * Prints the year as a fixed-width table, one line per student. PrintYearSummary hands
 * YearSummaryBody to PrintReport, and the body prints line by line through PrintLine. Whether the
 * year has three terms decides the title, the headings, the rule's length and the semester
 * columns.
 */
#include "reports/year_summary.h"

#include <string>

#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "reports/printer_channel.h"

namespace {

// Four characters per term, the width of the T and Q headings.
std::string TermLetters(const TClassRecord& record, int16_t terms, int16_t student) {
  std::string letters;
  for (int16_t t = 1; t <= terms; ++t) {
    letters += Field(LetterGrade(record, TermPercent(record, t, student)), 4);
  }
  return letters;
}

void YearSummaryBody(const TClassRecord& record) {
  const bool trimesters = record.TermsPerYear == 3;
  // The rule is as long as the heading line: 22 + 3 * 4 + 8 = 42 for trimesters, 22 + 4 * 4 + 8 +
  // 4 + 8 = 58 for quarters.
  const std::string rule(trimesters ? 42 : 58, '-');
  const std::string className = record.ClassName.Str();
  if (trimesters) {
    PrintLine("Trimester grades for " + className);
    PrintLine(rule);
    PrintLine(PadBlanks("Student", 22) + Field("T1", 4) + Field("T2", 4) + Field("T3", 4) +
              Field("Final", 8));
  } else {
    PrintLine("Quarter grades for " + className);
    PrintLine(rule);
    PrintLine(PadBlanks("Students", 22) + Field("Q1", 4) + Field("Q2", 4) + Field("Q3", 4) +
              Field("Q4", 4) + Field("S1", 8) + Field("S2", 4) + Field("Final", 8));
  }
  PrintLine(rule);
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    std::string line =
        PadDots(record.StudentName(s).View(), 22) + TermLetters(record, trimesters ? 3 : 4, s);
    if (!trimesters) {
      line += Field(SemesterGrade(record, 1, s), 8) + Field(SemesterGrade(record, 2, s), 4);
    }
    line += Field(FinalGrade(record, s), 7);
    PrintLine(line);
  }
  PrintLine(rule);
}

}  // namespace

bool PrintYearSummary(TClassHost& host, const TClassRecord& record) {
  return PrintReport(host, [&] { YearSummaryBody(record); });
}
