// The display names of terms, and the title the grade sheet carries.
#pragma once

#include <cstdint>
#include <string>

#include "data/class_record.h"

// "1st Trimester" .. "3rd Trimester" or "1st Quarter" .. "4th Quarter", after the class's
// terms per year at the moment of the call.
std::string TermName(const TClassRecord& record, int16_t term);
// The class name and the term's name in parentheses: "Biology (2nd Quarter)".
std::string GradeSheetTitle(const TClassRecord& record, int16_t term);
