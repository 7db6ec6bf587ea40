// The pending I/O result of the file and device layer, as DOS kept it: the first failing step
// leaves its code pending, later steps do nothing while a code is pending, and the check that
// follows each step takes the code and clears it.
#pragma once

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

// Takes the pending code (0 when the last steps succeeded) and clears it.
int IOResult();
// Whether a code is pending; a step that sees one does nothing.
bool IOPending();
// Records a failure unless one is already pending (the first failure is the one reported).
void SetIOResult(int code);
// The code for a failed POSIX call; `writing` tells a write fault from a read fault.
int IOCodeFromErrno(int err, bool writing);
// The code for a failed call that makes a file: the file itself need not be there yet, so a
// missing name is a missing folder.
int IOCodeFromCreateErrno(int err);
