// The operations that reshape the class: new and dropped students and assignments, the roster's
// order, and moving between terms. A student's name and its score rows in all four term blocks
// always move together, whatever TermsPerYear is, so a hidden fourth term stays in step.
#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/class_record.h"
#include "data/open_class.h"

// Prepares slot NumStudents + 1 (empty name, NoScore for every assignment in use in each block)
// without counting it; 0 when the roster is full.
int16_t NewStudentSlot(TClassRecord& record);
// Puts the students in ascending byte order of their names; equal names keep their order.
// Answers where student `follow` (1..NumStudents) stands afterwards; 0 for 0.
int16_t SortStudents(TClassRecord& record, int16_t follow = 0);
// Removes student s (1..NumStudents), as one change the teacher can take back; the old last
// slot is retired by the count alone.
void DropStudent(TClassHost& host, TOpenClass& open, int s);
// Prepares assignment slot NumAssignments + 1 of the term without counting it; 0 when the term
// is full.
int16_t NewAssignmentSlot(TClassRecord& record, int16_t term);
// Removes assignment a (1..NumAssignments) of the current term, as one change the teacher can
// take back.
void DropAssignment(TClassHost& host, TOpenClass& open, int a);
// Moves to the next or the previous term; at the last or the first term nothing happens.
void NextTerm(TClassHost& host, TOpenClass& open);
void PrevTerm(TClassHost& host, TOpenClass& open);
