#include "reports/grade_sheet_csv.h"

#include "data/class_record.h"
#include "grading/term_grades.h"
#include "platform/code_page.h"

namespace {

constexpr std::string_view RowEnd = "\r\n";

std::string CsvName(std::string_view codePageText) {
  return CsvText(CodePageToUtf8(codePageText));
}

}  // namespace

std::string CsvText(std::string_view text) {
  std::string cell;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    cell += '\'';
  }
  cell += text;
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

bool WriteGradeSheetCsv(int16_t term, std::ostream& out) {
  const TTermRecord& record = ClassRec.Term(term);
  out << CsvText("Student");
  for (int16_t a = 1; a <= record.NumAssignments; ++a) {
    out << ',' << CsvName(record.Assignment(a).Name.View());
  }
  out << ',' << CsvText("Percent") << ',' << CsvText("Grade") << RowEnd;
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    out << CsvName(ClassRec.StudentName(s).View());
    for (int16_t a = 1; a <= record.NumAssignments; ++a) {
      out << ',';
      if (record.Score(s, a) != NoScore) out << record.Score(s, a);
    }
    const int16_t percent = TermPercent(term, s);
    out << ',';
    // No grade leaves both cells empty rather than a "--" that reads as a formula.
    if (percent != NoGrade) {
      std::string_view letter = LetterGrade(percent);
      if (letter.back() == ' ') letter.remove_suffix(1);
      out << percent << ',' << CsvText(letter);
    } else {
      out << ',';
    }
    out << RowEnd;
  }
  out.flush();
  return static_cast<bool>(out);
}
