// Where the open class's unsaved work goes when the program must end without the teacher: the
// terminal went away, or a signal asked the program to end.
#pragma once

#include <optional>
#include <string>

#include "data/open_class.h"

struct TEmergencySave {
  std::string Path;  // the file that holds the work; empty when none could be written
  int Code = 0;      // when none could be written, the code of the last place that refused
};

// Writes the class record, when a class is open with unsaved changes, to a new file beside its
// class file, NAME.TY.save (a class that has no file yet: UNTITLED.TY.save in the current
// folder), or NAME.TY.save.1, .2 and on while the name is taken: never over a file or a link,
// and so never over the class file. A folder that takes no file gives way to the current folder.
// Nothing is asked or shown, and the class stays as it is. None when nothing needed saving.
std::optional<TEmergencySave> SaveUnsavedWork(const TOpenClass& open);
