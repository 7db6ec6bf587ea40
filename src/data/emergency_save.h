// Where the open class's unsaved work goes when it cannot go into its class file: the program
// must end without the teacher (the terminal went away, or a signal asked it to end), or a save
// failed and the teacher keeps the changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/open_class.h"
#include "platform/file_stamp.h"
#include "platform/io_result.h"

struct TEmergencySave {
  std::string Path;  // the file that holds the work; empty when none could be written
  std::optional<TFileStamp> Stamp;  // that file as it was written
  int Code = 0;        // when none could be written, the code of the last place that refused
  TIOFailure Failure;  // and what refused it, and why
};

// The folders that take the work of the class file at `classPath` (empty: a class without a
// file), in the order they are tried, each with its closing slash: the class file's own folder,
// the current folder, the program's state folder and the home folder.
std::vector<std::string> RescuePlaces(const std::string& classPath);

// The name a class file's rescued work is written under, before any number: NAME.TY.save, or
// UNTITLED.TY.save for a class that has no file yet.
std::string RescueName(const std::string& classPath);

// Writes the class record, when a class is open with unsaved changes, to a new file in the first
// of the rescue places that takes it, NAME.TY.save, or NAME.TY.save.1, .2 and on while the name
// is taken: never over a file or a link, and so never over the class file. The state folder is
// made for the user alone when it is missing. Nothing is asked or shown, and the class stays as
// it is. None when nothing needed saving.
std::optional<TEmergencySave> SaveUnsavedWork(const TOpenClass& open);
