// The grade sheet of a term as CSV (RFC 4180, UTF-8, CR LF) for a spreadsheet: a row per student
// with every score, the term percentage and the letter.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "data/class_record.h"

// One text cell of UTF-8 text: quoted when it holds a comma, a quote or a line break, and led
// by "'" when a spreadsheet would take it for a formula.
std::string CsvText(std::string_view text);

// Writes the sheet row by row; returns whether the stream took all of it.
bool WriteGradeSheetCsv(const TClassRecord& record, int16_t term, std::ostream& out);
