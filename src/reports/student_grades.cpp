#include "reports/student_grades.h"

#include <string>

#include "data/class_record.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "reports/printer_channel.h"

namespace {

constexpr std::string_view Rule = "------------------------------------";

std::string ScorePart(int16_t score, int16_t points) {
  if (score == NoScore) return points == 0 ? "     bonus" : "    /" + Field(points, 3);
  if (points == 0) return Field(score, 4) + " bonus";
  return Field(score, 4) + "/" + Field(points, 3) + Field(score * 100 / points, 5) + "%";
}

std::string GradeColumns(int16_t percent) {
  return Field(percent, 4) + "%" + Field(LetterGrade(percent), 4);
}

void StudentBlock(int16_t s, const std::string& termName) {
  const TTermRecord& term = ClassRec.Term(CurrentTerm);
  PrintLine(PadBlanks(ClassRec.StudentName(s).View(), 22) + Field(termName, 14));
  PrintLine(Rule);
  for (int16_t a = 1; a <= term.NumAssignments; ++a) {
    const TAssignmentRec& assignment = term.Assignment(a);
    PrintLine(PadDots(assignment.Name.View(), 22) +
              ScorePart(term.Score(s, a), assignment.PointsPossible));
  }
  PrintLine(Rule);
  bool anyCategory = false;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    const TCategoryRec& category = ClassRec.Category(c);
    const int16_t percent = CategoryPercent(CurrentTerm, s, c);
    if (category.Name.Empty() || percent == NoGrade) continue;
    PrintLine(PadDots(category.Name.View(), 27) + GradeColumns(percent));
    anyCategory = true;
  }
  if (anyCategory) PrintLine(Rule);
  const int16_t overall = TermPercent(CurrentTerm, s);
  if (overall != NoGrade) PrintLine(PadBlanks("Overall grade", 27) + GradeColumns(overall));
  PrintEmptyLine();
  PrintEmptyLine();
}

void StudentGradesBody() {
  const std::string termName = TermName(CurrentTerm);
  PrintLine(termName + " student grades");
  PrintLine("for " + ClassRec.ClassName.Str());
  PrintEmptyLine();
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) StudentBlock(s, termName);
}

}  // namespace

bool PrintStudentGrades(TClassHost& host) {
  return PrintReport(host, StudentGradesBody);
}
