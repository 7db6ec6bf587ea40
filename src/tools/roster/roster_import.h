// Importing a roster's names into a class: each student the class does not have yet is added,
// and a name the class has, byte for byte, is the same student. A class holds 40 students.
#pragma once

#include <vector>

#include "data/class_record.h"
#include "tools/roster/roster_file.h"

struct TRosterImport {
  std::vector<TRosterLine> Added;    // in roster order
  std::vector<TRosterLine> Present;  // on the roster already, or on an earlier line
  // Each line that would take the class past 40 students.
  std::vector<TRosterLine> Problems;
};

// What importing the names would do; the record is not changed.
TRosterImport PlanRosterImport(const TClassRecord& record, const std::vector<TRosterLine>& names);

// Adds each planned student in a new slot, with NoScore in every assignment in use, and sorts
// the roster as the program sorts it.
void AddStudents(TClassRecord& record, const TRosterImport& plan);
