/*
 * Prints, student by student, the assignments of a term that still lack a score. PrintMissingWork
 * hands the body to PrintReport, which opens the channel, frames the lines and reports a failure,
 * so the body only has to write lines.
 */
#include "reports/missing_work.h"

#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "reports/printer_channel.h"

namespace {

constexpr std::string_view Rule = "-----------------------------";

void MissingWorkBody(const TClassRecord& record, int16_t term) {
  const TTermRecord& block = record.Term(term);
  PrintLine(TermName(record, term) + " missing work");
  PrintLine("from " + record.ClassName.Str());
  PrintEmptyLine();
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    bool headed = false;
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      if (!MissingScore(record, term, s, a)) continue;
      const TAssignmentRec& assignment = block.Assignment(a);
      // The heading waits for the first missing score, so a student who owes nothing takes no
      // line.
      if (!headed) {
        PrintLine(record.StudentName(s).View());
        PrintLine(Rule);
        headed = true;
      }
      PrintLine(PadDots(assignment.Name.View(), 22) + Field(assignment.PointsPossible, 3) + " pts");
    }
    if (headed) {
      PrintLine(Rule);
      PrintEmptyLine();
      PrintEmptyLine();
    }
  }
}

}  // namespace

bool PrintMissingWork(TClassHost& host, const TClassRecord& record, int16_t term) {
  return PrintReport(host, [&] { MissingWorkBody(record, term); });
}
