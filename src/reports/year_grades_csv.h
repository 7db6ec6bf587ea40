// The year's grades as CSV for the school's student information system: a row per student in
// roster order with each term's percentage and letter, the semester grades of a year of
// quarters and the final grade, computed as the year summary computes them.
#pragma once

#include <ostream>

#include "data/class_record.h"

// Writes the header row and every student's row; returns whether the stream took all of it.
bool WriteYearGradesCsv(const TClassRecord& record, std::ostream& out);
