// The roster's dialogs: the "Students" pick list, the "Student" name dialog, adding and renaming
// a student, and the question before one is dropped.
#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/open_class.h"

// Answers the student the teacher picked (1..NumStudents), or 0 when there are none or the
// teacher cancelled; the list opens on student `highlighted`.
int16_t PickStudent(const TOpenClass& open, int16_t highlighted = 1);
// Edits the name of student slot s, also one not yet counted; on OK stores the name, even an
// empty one, and marks the class changed. Does nothing for 0. Answers whether OK was pressed.
bool EditStudentName(TOpenClass& open, int16_t s);
// Names the student of the next free slot and counts it, unless the name stays empty or the
// roster is full; answers the student's number, 0 when none was counted. The roster is left
// unsorted.
int16_t NameNewStudent(TOpenClass& open);
// Names a new student and counts it, at its alphabetical place, unless the name stays empty:
// one change the teacher can take back.
void AddStudent(TClassHost& host, TOpenClass& open);
// Renames a picked student, who then moves to the new alphabetical place: one change the
// teacher can take back. The pick list opens on student `highlighted`.
void EditStudent(TOpenClass& open, int16_t highlighted = 1);
// Drops student s after the teacher has said Yes; does nothing for 0.
void ConfirmDropStudent(TClassHost& host, TOpenClass& open, int16_t s);
