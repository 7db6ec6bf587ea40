#include "reports/year_summary.h"

#include <string>

#include "data/class_record.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "reports/printer_channel.h"

namespace {

std::string TermLetters(int16_t terms, int16_t student) {
  std::string letters;
  for (int16_t t = 1; t <= terms; ++t) {
    letters += Field(LetterGrade(TermPercent(t, student)), 4);
  }
  return letters;
}

void YearSummaryBody() {
  const bool trimesters = ClassRec.TermsPerYear == 3;
  const std::string rule(trimesters ? 42 : 58, '-');
  const std::string className = ClassRec.ClassName.Str();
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
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    std::string line =
        PadDots(ClassRec.StudentName(s).View(), 22) + TermLetters(trimesters ? 3 : 4, s);
    if (!trimesters) line += Field(SemesterGrade(1, s), 8) + Field(SemesterGrade(2, s), 4);
    line += Field(FinalGrade(s), 7);
    PrintLine(line);
  }
  PrintLine(rule);
}

}  // namespace

bool PrintYearSummary(TClassHost& host) {
  return PrintReport(host, YearSummaryBody);
}
