// Moving the class record between memory and its class file.
#pragma once

#include "data/class_host.h"

enum class TClassAccess { ReadWrite, ReadOnly };

// Reads the file named by ClassFileName into ClassRec and makes it the open class; success shows
// as ClassOpen. Read-write access refuses a read-only file (code 5), as the gradebook always
// has; read-only access serves tools that never save. A file whose counts, categories, points or
// scores cannot be a class is refused with code 13.
void LoadClass(TClassHost& host, TClassAccess access = TClassAccess::ReadWrite);

// Writes ClassRec to the file named by ClassFileName, asking for a name when there is none;
// success shows as ClassChanged false. Nothing happens while no class is open, and nothing is
// written when the teacher gives no name, nor over a file that another program has written or
// replaced since the class was loaded or last saved, unless the teacher says so.
void SaveClass(TClassHost& host);
