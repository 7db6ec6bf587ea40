// Opening a class file, the one way every caller opens one: the Open Class list, start-up, a
// name given on the command line. Work of the class kept in a .save file since the class file
// was last written is offered first.
#pragma once

#include <string>

#include "data/class_file.h"
#include "data/class_host.h"
#include "data/open_class.h"

// Opens the class file `fileName` as LoadClass does. Before, when a .save file of the class is
// newer than the class file, says so (the class, when the work was kept and where) and asks:
// Yes opens the kept work in the class file's place, No opens the class file and leaves the
// .save file, Remove removes it and opens the class file, and Esc opens nothing and leaves
// everything as it was. A .save file that holds no class is said so and left alone.
TClassFileResult OpenClassFile(TClassHost& host, TOpenClass& open, const std::string& fileName);
