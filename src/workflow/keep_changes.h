// A save that fails need not leave the teacher's changes in memory alone: they can be kept in a
// .save file at once, where the next opening of the class offers them back.
#pragma once

#include "data/class_file.h"
#include "data/class_host.h"
#include "data/open_class.h"

// Saves the class as SaveClass does; when the save fails, after its error box, asks whether to
// keep the changes in a .save file now, and when so, writes them and says where they went, or,
// when no place takes them, why. The class stays open and changed after a failure either way.
TClassFileResult SaveClassOrKeepChanges(TClassHost& host, TOpenClass& open);
