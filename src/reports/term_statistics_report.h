// The statistics of a term written out: an aligned table in UTF-8 for a terminal, or CSV for a
// spreadsheet. Each has a row per assignment, a row of the term percentages and the number of
// students with each letter.
#pragma once

#include <cstdint>
#include <ostream>

#include "data/class_record.h"

// Both return whether the stream took all of it.
bool WriteTermStatistics(const TClassRecord& record, int16_t term, std::ostream& out);
bool WriteTermStatisticsCsv(const TClassRecord& record, int16_t term, std::ostream& out);
