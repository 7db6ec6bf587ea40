#pragma once

#include "data/class_host.h"
#include "data/class_record.h"

// Every student's letter of each term of the year, the semester grades of a year of quarters,
// and the final grade.
bool PrintYearSummary(TClassHost& host, const TClassRecord& record);
