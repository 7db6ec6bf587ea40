// The DOS printer device "PRN" on a POSIX system. TALLYRA_PRINTER chooses where it goes: unset
// or empty, the print spooler `lp` (which follows PRINTER and LPDEST); a path, a file that the
// exact printer bytes are appended to, as a printer adds pages; "|command", that command's
// standard input. The spooler and a command get the text in UTF-8, a file the code page bytes;
// a stream gets UTF-8 when it is a terminal and the code page bytes otherwise, and a text stream
// plain text for a reader: UTF-8, lines ended by LF alone, no form feed. A file's path follows a
// link only as a class file's does (another user's link is refused with 5), and a file made here
// is its user's alone; one that is there keeps its mode.
//
// Every step works like a DOS file step: a failure leaves its code in the pending I/O result,
// and a step that finds a code pending does nothing, so the first failing write of a report
// swallows every later one. A spooler or command that cannot start, is empty, ends before it has
// read the whole text, exits with a failure or stalls beyond the wait limit counts as a printer
// that is off-line; the failure keeps the first line it said on its standard error. While one runs,
// an ending signal ends it, with all it started, before the program's own handling of the signal.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

struct TPrinterTarget {
  enum class TKind { Spooler, File, Command, Stream, TextStream };
  TKind Kind = TKind::Spooler;
  std::string Where;  // the file's path, or the command line
  int Fd = -1;        // a stream: a descriptor that belongs to the caller and stays open
};

// The target TALLYRA_PRINTER names at this moment.
TPrinterTarget PrnTarget();

// How long the device waits for a spooler or command that takes nothing, or does not end,
// before it gives up on it.
constexpr std::chrono::milliseconds PrinterWaitLimit{10000};

class TPrinterDevice {
 public:
  TPrinterDevice() = default;
  TPrinterDevice(const TPrinterDevice&) = delete;
  TPrinterDevice& operator=(const TPrinterDevice&) = delete;
  ~TPrinterDevice() { Close(); }

  void Bind(const TPrinterTarget& target);
  // Opens the bound target for output: opens the file or starts the spooler or command.
  void Rewrite();
  // Text in the code page; each write goes out at once. Where the target takes UTF-8, every
  // byte goes as the character the screen shows for it, control bytes as their pictures; where
  // it takes the code page, a control byte (0 to 31, 127) goes as a blank.
  void Write(std::string_view text);
  // The printer's own line ends and form feeds, which every target gets as they are.
  void WriteControl(std::string_view codes);
  // Ends the output and, for a spooler or command, waits for its exit status: a job the
  // spooler refused is known only now.
  void Finish();
  // Lets go of whatever is still open without reporting anything.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  // Why the last failed write failed, as errno says it (0 when it moved nothing without an
  // error), for a caller that tells a stream's failure in its own words.
  int WriteErrno() const { return writeErrno_; }
  void SetWaitLimit(std::chrono::milliseconds limit) { waitLimit_ = limit; }

 private:
  bool IsPipe() const;
  bool IsStream() const;
  // Whether a write may go: nothing pending and the output open.
  bool Ready();
  void OpenFile();
  void StartChild();
  // Ends the command with everything it started, and collects it.
  void StopChild();
  bool ChildHasEnded() const;
  // Collects the ended command; whether it exited with success.
  bool ReapChild();
  bool CommandReadEverything() const;
  // Takes what the command has written on its standard error so far.
  void ReadWhatTheChildSaid();
  // What the spooler or command is called in a failure's words.
  std::string Subject() const;
  // A spooler or command, or a printer file, that is off-line, for the reason given, with the
  // first line the command said on its standard error.
  void Fail(std::string finding, std::string detail = {});
  // The wait limit in words: "10 seconds".
  std::string WaitWords() const;
  void WriteAll(std::string_view bytes);
  bool AwaitRoom(std::chrono::steady_clock::time_point deadline);
  void Release(bool report);
  bool AwaitChild(bool report);

  TPrinterTarget target_;
  int fd_ = -1;
  pid_t child_ = -1;
  int unreadEnd_ = -1;      // the command's end of the pipe, kept to see what it left unread
  int childErrors_ = -1;    // our end of the command's standard error
  std::string said_;        // the first line the command said there
  bool saidWhole_ = false;  // whether that line has ended
  std::string childEnd_;    // how the command ended: "exit status 1"
  bool childSucceeded_ = false;
  bool utf8_ = false;  // whether the text goes in UTF-8
  int writeErrno_ = 0;
  bool signalSaved_ = false;
  struct sigaction savedPipeAction_ {};
  std::chrono::milliseconds waitLimit_ = PrinterWaitLimit;
};
