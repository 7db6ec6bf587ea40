// Semester and final grades: letters averaged from the term letters, never from points, so every
// graded term counts the same however many points it held.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/class_record.h"

// Semester 1 is terms 1 and 2, any other number terms 3 and 4; "--" unless both are graded.
std::string_view SemesterGrade(const TClassRecord& record, int16_t semester, int16_t student);
// The mean of the graded terms' letters of the year, halves rounded up; "--" with none graded.
std::string_view FinalGrade(const TClassRecord& record, int16_t student);
