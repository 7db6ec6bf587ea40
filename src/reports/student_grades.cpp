/*
 * Prints, for each student of the roster in turn, the term's assignment scores, the category
 * percentages and the overall grade. PrintStudentGrades hands the body to PrintReport as a
 * callback, and the lines go out through PrintLine, which is given no channel, so the body belongs
 * inside that call.
 */
#include "reports/student_grades.h"

#include <string>

#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "reports/printer_channel.h"

namespace {

// 36 characters, the full width of a row: 22 for a name and 14 for the score, or 27 for a label
// and 9 for the grade. A change to one width needs the others changed too.
constexpr std::string_view Rule = "------------------------------------";

// Zero points marks a bonus, which shows no percentage. A missing score leaves its four columns
// blank, so the slash or "bonus" stays in line.
std::string ScorePart(int16_t score, int16_t points, int16_t percent) {
  if (score == NoScore) return points == 0 ? "     bonus" : "    /" + Field(points, 3);
  if (points == 0) return Field(score, 4) + " bonus";
  return Field(score, 4) + "/" + Field(points, 3) + Field(percent, 5) + "%";
}

std::string GradeColumns(const TClassRecord& record, int16_t percent) {
  return Field(percent, 4) + "%" + Field(LetterGrade(record, percent), 4);
}

void StudentBlock(const TClassRecord& record, int16_t term, int16_t s,
                  const std::string& termName) {
  const TTermRecord& block = record.Term(term);
  PrintLine(PadBlanks(record.StudentName(s).View(), 22) + Field(termName, 14));
  PrintLine(Rule);
  for (int16_t a = 1; a <= block.NumAssignments; ++a) {
    const TAssignmentRec& assignment = block.Assignment(a);
    PrintLine(PadDots(assignment.Name.View(), 22) +
              ScorePart(block.Score(s, a), assignment.PointsPossible,
                        AssignmentPercent(record, term, s, a)));
  }
  PrintLine(Rule);
  bool anyCategory = false;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    const TCategoryRec& category = record.Category(c);
    const int16_t percent = CategoryPercent(record, term, s, c);
    // NoGrade is a marker, so it must be caught before GradeColumns would print it as a percentage
    // with a letter.
    if (category.Name.Empty() || percent == NoGrade) continue;
    PrintLine(PadDots(category.Name.View(), 27) + GradeColumns(record, percent));
    anyCategory = true;
  }
  // Without a category row, a second rule would fall directly under the one above.
  if (anyCategory) PrintLine(Rule);
  const int16_t overall = TermPercent(record, term, s);
  if (overall != NoGrade) {
    PrintLine(PadBlanks("Overall grade", 27) + GradeColumns(record, overall));
  }
  PrintEmptyLine();
  PrintEmptyLine();
}

void StudentGradesBody(const TClassRecord& record, int16_t term) {
  const std::string termName = TermName(record, term);
  PrintLine(termName + " student grades");
  PrintLine("for " + record.ClassName.Str());
  PrintEmptyLine();
  for (int16_t s = 1; s <= record.NumStudents; ++s) StudentBlock(record, term, s, termName);
}

}  // namespace

bool PrintStudentGrades(TClassHost& host, const TClassRecord& record, int16_t term) {
  return PrintReport(host, [&] { StudentGradesBody(record, term); });
}
