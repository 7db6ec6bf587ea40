#pragma once

#include "data/class_host.h"

// A block for every student: each assignment of the current term with its score, the student's
// standing in each named category, and the overall term grade.
bool PrintStudentGrades(TClassHost& host);
