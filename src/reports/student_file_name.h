// File names for the students' own reports, for a teacher who mails each family its page. The
// name comes from the student's name in the class file, made safe for any folder: letters and
// digits as they are (the code page's accented and Greek letters in UTF-8) and hyphens, though
// not in front; any other run of characters, blanks, commas, slashes and dots among them,
// becomes one "_", and none stands at either end. So a name is never a path, never hidden by a
// leading dot, never taken for an option, and never empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/class_record.h"

// "Abbott_Grace" for "Abbott, Grace"; a name without a letter or digit is "Student_7" after
// its place in the roster.
std::string StudentFileName(std::string_view codePageName, int16_t student);

// The file name of every student of the roster, in roster order, each followed by `extension`.
// No two are the same, even to a folder that ignores letter case (a memory stick): a later
// student whose name is taken gets "-2", "-3" and on.
std::vector<std::string> StudentFileNames(const TClassRecord& record, std::string_view extension);
