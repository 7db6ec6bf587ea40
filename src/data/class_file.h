// Moving the open class's record between memory and its class file.
#pragma once

#include "data/class_host.h"
#include "data/open_class.h"

enum class TClassAccess { ReadWrite, ReadOnly };

// How a load or a save ended. The caller must look at it: a failed save taken for a successful
// one loses the teacher's work.
enum class TFileOutcome {
  Done,       // loaded, or saved
  NotOpen,    // a save with no class open: nothing to write
  NoName,     // a first save for which the teacher gave no file name
  Refused,    // the teacher would not let the save replace a file
  Failed,     // a step failed, and its error box has been shown
  Cancelled,  // the teacher chose to open nothing after all
};

struct [[nodiscard]] TClassFileResult {
  TFileOutcome Outcome = TFileOutcome::Done;
  int Code = 0;  // the I/O result code of a failed step

  bool Done() const { return Outcome == TFileOutcome::Done; }
};

// Reads the file named by ClassFileName into the record and makes it the open class. Read-write
// access refuses a read-only file (code 5), as the gradebook always has; read-only access serves
// tools that never save. A file whose counts, categories, points or scores cannot be a class is
// refused with code 13. A failure leaves no class open.
TClassFileResult LoadClass(TClassHost& host, TOpenClass& open,
                           TClassAccess access = TClassAccess::ReadWrite);

// Writes the record to the file named by ClassFileName, asking for a name when there is none;
// a save that is done leaves the class unchanged. Nothing is written while no class is open,
// when the teacher gives no name, nor over a file that another program has written or replaced
// since the class was loaded or last saved, unless the teacher says so.
TClassFileResult SaveClass(TClassHost& host, TOpenClass& open);
