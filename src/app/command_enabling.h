// Which of the gradebook's commands the teacher can give, from the state of the open class.
// The menus dim what is disabled and refuse it and its hot key.
#pragma once

#include "data/open_class.h"
#include "history/class_history.h"

// With no class open, only making and opening a class remain: every command from saving to the
// reports is disabled.
void DisableClassCommands();

// Enables every command of an open class, then disables what cannot apply: the term that lies
// no further, a student more in a full class, assignments and reports without students, a
// new assignment in a full term, and what needs an assignment in a term without one.
void UpdateCommands(const TOpenClass& open);

// Undo and redo are enabled while a class is open and its history has a step to take back or
// to make again.
void UpdateHistoryCommands(const TOpenClass& open, const TClassHistory& history);
