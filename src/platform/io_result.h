// The pending I/O result of the file and device layer, as DOS kept it: the first failing step
// leaves its code pending, later steps do nothing while a code is pending, and the check that
// follows each step takes the code and clears it. Beside the code the failure keeps what it was
// about and why, in the system's words or the program's own, for the words that follow the
// error box and for the tools' error lines.
#pragma once

#include <string>

// Codes of the file and printer layer.
constexpr int ioFileNotFound = 2;
constexpr int ioPathNotFound = 3;
constexpr int ioTooManyOpenFiles = 4;
constexpr int ioAccessDenied = 5;
constexpr int ioInvalidData = 13;  // a class file whose counts cannot be a class
constexpr int ioWriteProtected = 19;
constexpr int ioDriveNotReady = 21;
constexpr int ioPrinterOutOfPaper = 28;
constexpr int ioWriteFault = 29;
constexpr int ioReadFault = 30;
constexpr int ioGeneralFailure = 31;   // also every failure that has no number of its own
constexpr int ioLockViolation = 33;    // another program is saving the class and keeps it locked
constexpr int ioFileExists = 80;       // a new file's name is taken
constexpr int ioDiskReadError = 100;   // a read shorter than a whole record
constexpr int ioDiskWriteError = 101;  // a write shorter than a whole record, a full disk
constexpr int ioFileNotOpen = 103;

// Every code the program can report, in the order the help explains them.
inline constexpr int ReportedIOCodes[] = {
    ioFileNotFound, ioPathNotFound,   ioTooManyOpenFiles, ioAccessDenied,
    ioInvalidData,  ioWriteProtected, ioDriveNotReady,    ioPrinterOutOfPaper,
    ioWriteFault,   ioReadFault,      ioGeneralFailure,   ioLockViolation,
    ioFileExists,   ioDiskReadError,  ioDiskWriteError,   ioFileNotOpen,
};

// A failed step: its code, and what and why in words.
struct TIOFailure {
  int Code = 0;
  // The system's reason, when a system call failed; 0 when the program itself found the fault.
  int Errno = 0;
  // The file or folder the step was about, or the printer's spooler or command; may be empty.
  std::string Path;
  // The program's own reason when there is no system's one: "not a class file".
  std::string Finding;
  // What the finding saw, short for the message line ("312 bytes"), and in full for a tool's
  // line ("312 bytes where a class file has 26,200"); the full one is the short one when empty.
  std::string Detail;
  std::string FullDetail;
  // What another program said of it: a spooler's first line on its standard error.
  std::string Said;
};

// A system call's failure with the code `code` on `path`, in the system's own words; a name
// that is not there says so in the program's ("no such file", "no such folder").
TIOFailure SystemFailure(int code, int err, std::string path);
// A fault the program found itself, with the words for it.
TIOFailure FoundFault(int code, std::string path, std::string finding, std::string detail = {},
                      std::string fullDetail = {});

// Takes the pending code (0 when the last steps succeeded) and clears it, with its words.
int IOResult();
// Takes the pending failure, code and words, and clears it; a code of 0 when none is pending.
TIOFailure TakeIOFailure();
// Whether a code is pending; a step that sees one does nothing.
bool IOPending();
// Records a failure unless one is already pending (the first failure is the one reported).
void SetIOResult(int code);
void SetIOFailure(TIOFailure failure);
// The code for a failed POSIX call; `writing` tells a write fault from a read fault.
int IOCodeFromErrno(int err, bool writing);
// The code for a failed call that makes a file: the file itself need not be there yet, so a
// missing name is a missing folder.
int IOCodeFromCreateErrno(int err);
