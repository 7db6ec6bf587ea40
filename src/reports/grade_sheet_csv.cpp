#include "reports/grade_sheet_csv.h"

#include "grading/term_grades.h"
#include "text/code_page.h"

namespace {

constexpr std::string_view RowEnd = "\r\n";

// As the screen shows it: a control byte in a name must not reach a spreadsheet as one.
std::string CsvName(std::string_view codePageText) {
  return CsvText(CodePageGlyphsToUtf8(codePageText));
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

bool WriteGradeSheetCsv(const TClassRecord& record, int16_t term, std::ostream& out) {
  const TTermRecord& block = record.Term(term);
  out << CsvText("Student");
  for (int16_t a = 1; a <= block.NumAssignments; ++a) {
    out << ',' << CsvName(block.Assignment(a).Name.View());
  }
  out << ',' << CsvText("Percent") << ',' << CsvText("Grade") << RowEnd;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    out << CsvName(record.StudentName(s).View());
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      out << ',';
      if (block.Score(s, a) != NoScore) out << block.Score(s, a);
    }
    const int16_t percent = TermPercent(record, term, s);
    out << ',';
    // No grade leaves both cells empty rather than a "--" that reads as a formula.
    if (percent != NoGrade) {
      std::string_view letter = LetterGrade(record, percent);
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
