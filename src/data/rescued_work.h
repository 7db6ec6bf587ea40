// Work a class file's .save files hold, offered back when the class is opened: found in the
// places that take rescued work, opened as the class in the class file's place, or removed.
#pragma once

#include <string>
#include <vector>

#include "data/class_file.h"
#include "data/open_class.h"

// The .save files of the class file at `classPath` (NAME.TY.save, NAME.TY.save.1 ...) in every
// place that takes rescued work that are newer than the class file, or every one when the class
// file is gone; newest first. Only files count, never a link or a folder of such a name.
std::vector<TKnownClassFile> FindRescuedWork(const std::string& classPath);

// Opens the work the .save file `rescued` holds as the class of the file at `classPath`: the
// class counts as changed, saves go to its own class file, which the two-writer check knows as
// it is now, and once a save has succeeded the .save file is removed. A .save file that cannot
// be loaded is reported as a load is, and leaves no class open.
TClassFileResult LoadRescuedWork(TClassHost& host, TOpenClass& open, const TKnownClassFile& rescued,
                                 const std::string& classPath);

// Removes the .save file `rescued` while it is still the file that was found; a file that
// another has put in its place stays. False, with the failure pending, when it cannot be
// removed.
bool RemoveRescuedWork(const TKnownClassFile& rescued);
