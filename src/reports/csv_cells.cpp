/*
 * Turns names, percentages and letters into single CSV cells; names and letters pass through
 * CsvText, which guards against formulas first and quotes second.
 */
#include "reports/csv_cells.h"

#include "grading/term_grades.h"
#include "text/code_page.h"

std::string CsvText(std::string_view text) {
  std::string cell;
  // The guard comes before the quoting test, so =A,B ends as "'=A,B" with the apostrophe inside
  // the quotes.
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

std::string CsvName(std::string_view codePageText) {
  return CsvText(CodePageGlyphsToUtf8(codePageText));
}

std::string CsvPercent(int percent) {
  return percent == NoGrade ? std::string() : std::to_string(percent);
}

std::string CsvLetter(std::string_view letter) {
  if (letter == LetterGradeNames(-1)) return {};
  return CsvText(UnpaddedLetter(letter));
}
