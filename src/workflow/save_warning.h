// The warning before the open class is replaced or the program ends with unsaved changes.
#pragma once

#include "data/class_host.h"
#include "data/open_class.h"

// Offers to save a changed class: Yes saves it, No lets the changes go, Cancel keeps
// everything. Answers true when the caller must stop: the teacher cancelled, or chose Yes and
// the class is still unsaved (the save failed or no name was given), so no failed save ever
// loses a term's work. Shows nothing while no class is open or nothing changed.
bool AskSaveChanges(TClassHost& host, TOpenClass& open);
