// Every code the program can report, each as a failure the file and printer layer makes for it,
// with the words the teacher reads: the line the screen shows once the error box has closed
// (a note of the grade sheet's width), and the line a tool writes after its name.
#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/io_result.h"

struct TIOFailureCase {
  TIOFailure Failure;
  std::string Given;   // the class file as a tool's caller named it
  std::string Screen;  // the message line
  std::string Tool;    // the tool's line after "program: "
};

// The current folder's files go by their names on the screen and by the caller's for a tool;
// a file or folder elsewhere by its path.
inline std::vector<TIOFailureCase> IOFailureCases() {
  const std::string here = ExpandPath("NOTES.TY");
  const std::string alg = ExpandPath("ALG.TY");
  TIOFailure spooler = FoundFault(ioPrinterOutOfPaper, "lp", "printing failed", "exit status 1");
  spooler.Said = "lp: Error - No default destination.";
  return {
      {SystemFailure(ioFileNotFound, ENOENT, ExpandPath("NOPE.TY")), "NOPE.TY",
       "NOPE.TY: no such file", "NOPE.TY: no such file (MS/DOS Error 2)"},
      {SystemFailure(ioPathNotFound, ENOENT, "/home/teacher/gone"), "/home/teacher/gone/A.TY",
       "/home/teacher/gone: no such folder", "/home/teacher/gone: no such folder (MS/DOS Error 3)"},
      {SystemFailure(ioTooManyOpenFiles, EMFILE, alg), "ALG.TY", "Too many open files: ALG.TY",
       "ALG.TY: Too many open files (MS/DOS Error 4)"},
      {SystemFailure(ioAccessDenied, EACCES, "/home/teacher/classes"), "ALG.TY",
       "Permission denied: /home/teacher/classes",
       "/home/teacher/classes: Permission denied (MS/DOS Error 5)"},
      {FoundFault(ioInvalidData, here, "not a class file", "45 students",
                  "45 students where a class has at most 40"),
       "NOTES.TY", "NOTES.TY: not a class file (45 students)",
       "NOTES.TY: not a class file: 45 students where a class has at most 40 (MS/DOS Error 13)"},
      {SystemFailure(ioWriteProtected, EROFS, "/media/usb"), "/media/usb/ALG.TY",
       "Read-only file system: /media/usb", "/media/usb: Read-only file system (MS/DOS Error 19)"},
      {SystemFailure(ioDriveNotReady, ENXIO, alg), "ALG.TY", "No such device or address: ALG.TY",
       "ALG.TY: No such device or address (MS/DOS Error 21)"},
      {spooler, "", "lp: printing failed: lp: Error - No default",
       "lp: printing failed: exit status 1: lp: Error - No default destination. (MS/DOS Error "
       "28)"},
      {SystemFailure(ioWriteFault, EIO, alg), "ALG.TY", "Input/output error: ALG.TY",
       "ALG.TY: Input/output error (MS/DOS Error 29)"},
      {SystemFailure(ioReadFault, EIO, alg), "ALG.TY", "Input/output error: ALG.TY",
       "ALG.TY: Input/output error (MS/DOS Error 30)"},
      {SystemFailure(ioGeneralFailure, EINVAL, alg), "ALG.TY", "Invalid argument: ALG.TY",
       "ALG.TY: Invalid argument (MS/DOS Error 31)"},
      {FoundFault(ioLockViolation, alg, "another program is saving it"), "ALG.TY",
       "ALG.TY: another program is saving it",
       "ALG.TY: another program is saving it (MS/DOS Error 33)"},
      {FoundFault(ioFileExists, alg + ".save", "the name is taken"), "ALG.TY",
       "ALG.TY.save: the name is taken", alg + ".save: the name is taken (MS/DOS Error 80)"},
      {FoundFault(ioDiskReadError, here, "not a class file", "312 bytes",
                  "312 bytes where a class file has 26,200"),
       "NOTES.TY", "NOTES.TY: not a class file (312 bytes)",
       "NOTES.TY: not a class file: 312 bytes where a class file has 26,200 (MS/DOS Error 100)"},
      {SystemFailure(ioDiskWriteError, ENOSPC, alg), "ALG.TY", "No space left on device: ALG.TY",
       "ALG.TY: No space left on device (MS/DOS Error 101)"},
      {FoundFault(ioFileNotOpen, alg, "the file is not open"), "ALG.TY",
       "ALG.TY: the file is not open", "ALG.TY: the file is not open (MS/DOS Error 103)"},
  };
}
