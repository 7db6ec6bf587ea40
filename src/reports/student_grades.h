#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/class_record.h"

// A block for every student: each assignment of the term with its score, the student's
// standing in each named category, and the overall term grade.
bool PrintStudentGrades(TClassHost& host, const TClassRecord& record, int16_t term);
