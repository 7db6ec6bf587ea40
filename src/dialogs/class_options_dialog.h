// The "Class" dialog: the class's name, three trimesters or four quarters, and how term grades
// are computed.
#pragma once

#include "data/class_host.h"
#include "data/open_class.h"

// Edits the open class's options; on OK stores them, keeps the current term within the year,
// retitles the grade sheet, brings the commands up to date and marks the class changed, as one
// change the teacher can take back with the current term it moved. Does nothing while no class
// is open.
void EditClassOptions(TClassHost& host, TOpenClass& open);
