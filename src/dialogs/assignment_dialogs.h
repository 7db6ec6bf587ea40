// The current term's assignment dialogs: the "Assignments" pick list, the "Assignment" dialog
// for a new or an existing assignment, and the question before one is dropped.
#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/open_class.h"

// Answers the assignment of the current term the teacher picked (1..NumAssignments), or 0 when
// the term has none or the teacher cancelled; the list opens on assignment `highlighted`.
int16_t PickAssignment(const TOpenClass& open, int16_t highlighted = 1);
// Edits assignment a of the current term; the slot just above NumAssignments makes a new one,
// which OK counts and follows with every student's score dialog in roster order, until the
// teacher ends that run. Does nothing for 0. The assignment and each score are changes the
// teacher can take back one by one.
void EditAssignment(TClassHost& host, TOpenClass& open, int16_t a);
// Makes a new assignment in the next slot of the current term; does nothing in a full term.
void NewAssignment(TClassHost& host, TOpenClass& open);
// Drops assignment a of the current term after the teacher has said Yes; does nothing for 0.
void ConfirmDropAssignment(TClassHost& host, TOpenClass& open, int16_t a);
