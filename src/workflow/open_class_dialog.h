// How a class becomes the open one: the list of the class files in the current folder, to open
// one or to make a new class.
#pragma once

#include "data/class_host.h"
#include "data/open_class.h"

// Lists the class files, then opens the chosen one or makes a new class, each after the
// warning about unsaved changes of the class it replaces. Cancel leaves everything as it was.
void OpenClassDialog(TClassHost& host, TOpenClass& open);
