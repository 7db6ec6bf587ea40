#include "reports/missing_work.h"

#include "data/class_record.h"
#include "grading/padded_text.h"
#include "grading/term_names.h"
#include "reports/printer_channel.h"

namespace {

constexpr std::string_view Rule = "-----------------------------";

void MissingWorkBody() {
  const TTermRecord& term = ClassRec.Term(CurrentTerm);
  PrintLine(TermName(CurrentTerm) + " missing work");
  PrintLine("from " + ClassRec.ClassName.Str());
  PrintEmptyLine();
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    bool headed = false;
    for (int16_t a = 1; a <= term.NumAssignments; ++a) {
      const TAssignmentRec& assignment = term.Assignment(a);
      // A bonus assignment is never missing, and a score of 0 is a score.
      if (term.Score(s, a) != NoScore || assignment.PointsPossible <= 0) continue;
      if (!headed) {
        PrintLine(ClassRec.StudentName(s).View());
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

bool PrintMissingWork(TClassHost& host) {
  return PrintReport(host, MissingWorkBody);
}
