// The grade sheet of a term as CSV for a spreadsheet: a row per student with every score, the
// term percentage and the letter; with details, two more header rows of each assignment's points
// possible and category, for a teacher who works on with the sheet in a spreadsheet.
#pragma once

#include <cstdint>
#include <ostream>

#include "data/class_record.h"

// Writes the sheet row by row; returns whether the stream took all of it.
bool WriteGradeSheetCsv(const TClassRecord& record, int16_t term, std::ostream& out,
                        bool details = false);
