// The cells of the CSV that goes to a spreadsheet: RFC 4180, UTF-8, rows ended by CR LF.
#pragma once

#include <string>
#include <string_view>

constexpr std::string_view CsvRowEnd = "\r\n";

// One text cell of UTF-8 text: quoted when it holds a comma, a quote or a line break, and led
// by "'" when a spreadsheet would take it for a formula.
std::string CsvText(std::string_view text);
// A name from the class file, as the screen shows it: a control byte in it must not reach a
// spreadsheet as one.
std::string CsvName(std::string_view codePageText);
// A percentage; no grade is an empty cell.
std::string CsvPercent(int percent);
// A letter grade without the blank that pads a one-letter grade; no grade is an empty cell
// rather than a "--" that reads as a formula.
std::string CsvLetter(std::string_view letter);
