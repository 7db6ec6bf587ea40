#include "platform/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/ending_signals.h"
#include "platform/folder_walk.h"
#include "platform/io_result.h"
#include "text/code_page.h"
#include "text/descriptor_io.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// How often a full pipe looks whether its command is still there to empty it.
constexpr int CommandCheckMs = 20;

// How much of a command's first line on its standard error is kept to be told.
constexpr std::size_t MaxSaid = 200;

int MillisecondsLeft(TClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A descriptor at 0..2 would be overwritten when the child's standard streams are set up.
int AboveStandardStreams(int fd) {
  if (fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

// The print command's process group while it runs. An ending signal ends the group first, so
// that the command does not outlive the program, nor a spooler print the cut job it was left.
volatile sig_atomic_t jobGroup_ = 0;
std::array<struct sigaction, EndingSignals.size()> actionsBeforeJob_;
std::array<bool, EndingSignals.size()> jobHandlerInstalled_{};

void EndJobAndPassSignalOn(int signal) {
  if (jobGroup_ > 0) kill(-jobGroup_, SIGKILL);
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    if (EndingSignals[i] == signal) sigaction(signal, &actionsBeforeJob_[i], nullptr);
  }
  // Held until this handler returns; then the program's own way with the signal takes it.
  raise(signal);
}

// Called with the ending signals held back, so that none comes between the start of the job and
// this.
void GuardJob(pid_t group) {
  struct sigaction ending {};
  ending.sa_handler = EndJobAndPassSignalOn;
  ending.sa_mask = EndingSignalSet();
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    jobHandlerInstalled_[i] = false;
    if (sigaction(EndingSignals[i], nullptr, &actionsBeforeJob_[i]) != 0) continue;
    // A signal the program ignores (nohup's hang-up) ends nothing, so it ends no job either.
    const struct sigaction& before = actionsBeforeJob_[i];
    if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN) continue;
    jobHandlerInstalled_[i] = sigaction(EndingSignals[i], &ending, nullptr) == 0;
  }
  jobGroup_ = group;
}

// Before the job is collected: once it is, its number may go to another process.
void UnguardJob() {
  jobGroup_ = 0;
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    if (jobHandlerInstalled_[i]) sigaction(EndingSignals[i], &actionsBeforeJob_[i], nullptr);
    jobHandlerInstalled_[i] = false;
  }
}

std::string ControlsAsBlanks(std::string_view text) {
  std::string printed(text);
  for (char& c : printed) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  }
  return printed;
}

}  // namespace

TPrinterTarget PrnTarget() {
  const char* setting = std::getenv("TALLYRA_PRINTER");
  TPrinterTarget target;
  if (setting == nullptr || *setting == '\0') return target;
  const std::string_view value(setting);
  if (value.front() == '|') {
    target.Kind = TPrinterTarget::TKind::Command;
    target.Where = value.substr(1);
  } else {
    target.Kind = TPrinterTarget::TKind::File;
    target.Where = value;
  }
  return target;
}

bool TPrinterDevice::IsPipe() const {
  return target_.Kind == TPrinterTarget::TKind::Spooler ||
         target_.Kind == TPrinterTarget::TKind::Command;
}

bool TPrinterDevice::IsStream() const {
  return target_.Kind == TPrinterTarget::TKind::Stream ||
         target_.Kind == TPrinterTarget::TKind::TextStream;
}

void TPrinterDevice::Bind(const TPrinterTarget& target) {
  if (IOPending()) return;
  Close();
  target_ = target;
}

void TPrinterDevice::StopChild() {
  kill(-child_, SIGKILL);
  ReapChild();
}

bool TPrinterDevice::ChildHasEnded() const {
  siginfo_t info{};
  // Not collected yet, so that its number cannot go to another process meanwhile.
  if (waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    return errno != EINTR;
  }
  return info.si_pid == child_;
}

bool TPrinterDevice::ReapChild() {
  UnguardJob();
  int status = 0;
  pid_t done = -1;
  while ((done = waitpid(child_, &status, 0)) < 0 && errno == EINTR) {
  }
  child_ = -1;
  ReadWhatTheChildSaid();
  childEnd_ = done <= 0             ? "could not be waited for"
              : WIFEXITED(status)   ? "exit status " + std::to_string(WEXITSTATUS(status))
              : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                    : "";
  return done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Only the first line is kept, the rest read and let go, so that a command that says much is
// never held up by a full pipe. Control characters go as blanks: the line may reach a terminal.
void TPrinterDevice::ReadWhatTheChildSaid() {
  if (childErrors_ < 0) return;
  char chunk[512];
  ssize_t got = 0;
  while ((got = read(childErrors_, chunk, sizeof chunk)) > 0) {
    for (ssize_t i = 0; i < got && !saidWhole_; ++i) {
      const char c = chunk[i];
      if (c == '\n' && !said_.empty()) {
        saidWhole_ = true;
      } else if (c != '\n' && said_.size() < MaxSaid) {
        said_ += static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c;
      }
    }
  }
}

std::string TPrinterDevice::Subject() const {
  switch (target_.Kind) {
    case TPrinterTarget::TKind::Spooler:
      return "lp";
    case TPrinterTarget::TKind::Command:
      // As TALLYRA_PRINTER names it.
      return "|" + target_.Where;
    default:
      return target_.Where;
  }
}

void TPrinterDevice::Fail(std::string finding, std::string detail) {
  TIOFailure failure =
      FoundFault(ioPrinterOutOfPaper, Subject(), std::move(finding), std::move(detail));
  std::string said = said_;
  while (!said.empty() && said.back() == ' ') said.pop_back();
  failure.Said = said;
  SetIOFailure(std::move(failure));
}

// Our own copy of the command's end of the pipe holds whatever it did not read, however soon
// after the last write it ended.
bool TPrinterDevice::CommandReadEverything() const {
  int unread = 0;
  return ioctl(unreadEnd_, FIONREAD, &unread) == 0 && unread == 0;
}

void TPrinterDevice::Rewrite() {
  if (IOPending()) return;
  Close();
  writeErrno_ = 0;
  said_.clear();
  saidWhole_ = false;
  childEnd_.clear();
  childSucceeded_ = false;
  // A printer FIFO whose reader goes away must not end the program with SIGPIPE: its write fails
  // instead. A stream is its owner's, and so is the way a closed pipe ends it.
  if (!IsStream()) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    signalSaved_ = sigaction(SIGPIPE, &ignore, &savedPipeAction_) == 0;
  }
  switch (target_.Kind) {
    case TPrinterTarget::TKind::Stream:
    case TPrinterTarget::TKind::TextStream:
      fd_ = target_.Fd;
      if (fd_ < 0) SetIOFailure(FoundFault(ioFileNotOpen, "", "standard output is not open"));
      break;
    case TPrinterTarget::TKind::File:
      OpenFile();
      break;
    case TPrinterTarget::TKind::Command:
      // A command of blanks would read nothing and succeed.
      if (target_.Where.find_first_not_of(" \t") == std::string::npos) {
        SetIOFailure(FoundFault(ioPrinterOutOfPaper, "", "the print command is empty"));
        break;
      }
      StartChild();
      break;
    case TPrinterTarget::TKind::Spooler:
      StartChild();
      break;
  }
  if (fd_ < 0) return Release(false);
  // A terminal, like a spooler, takes UTF-8; the code page's bytes would show as other letters.
  utf8_ = IsPipe() || target_.Kind == TPrinterTarget::TKind::TextStream ||
          (target_.Kind == TPrinterTarget::TKind::Stream && isatty(fd_));
}

// A printer file lies where a class file may, in a folder others write to, so its path is
// walked under the class file's link rule, and the grades it gets are for the user's eyes alone.
void TPrinterDevice::OpenFile() {
  const TFolderEntry entry = WalkToEntry(target_.Where, TLinkRule::FollowTrusted);
  if (entry.Error() != 0) {
    return SetIOFailure(
        SystemFailure(IOCodeFromCreateErrno(entry.Error()), entry.Error(), target_.Where));
  }
  // Not blocking, so that a FIFO without a reader is a printer that is off-line rather than a
  // program that hangs; a last name that turned into a link after the walk is not followed.
  fd_ =
      openat(entry.Folder(), entry.Name().c_str(),
             O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd_ < 0 && errno == ENXIO) {
    SetIOFailure(FoundFault(ioPrinterOutOfPaper, target_.Where, "nobody reads it"));
  } else if (fd_ < 0) {
    SetIOFailure(SystemFailure(IOCodeFromCreateErrno(errno), errno, target_.Where));
  }
}

void TPrinterDevice::StartChild() {
  int ends[2];
  int errorEnds[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    SetIOFailure(SystemFailure(IOCodeFromErrno(errno, true), errno, Subject()));
    return;
  }
  if (pipe2(errorEnds, O_CLOEXEC) != 0) {
    SetIOFailure(SystemFailure(IOCodeFromErrno(errno, true), errno, Subject()));
    close(ends[0]);
    close(ends[1]);
    return;
  }
  const int readEnd = AboveStandardStreams(ends[0]);
  const int writeEnd = AboveStandardStreams(ends[1]);
  const int errorsRead = AboveStandardStreams(errorEnds[0]);
  const int errorsWrite = AboveStandardStreams(errorEnds[1]);
  if (readEnd < 0 || writeEnd < 0 || errorsRead < 0 || errorsWrite < 0) {
    SetIOFailure(SystemFailure(ioTooManyOpenFiles, EMFILE, Subject()));
    for (const int fd : {readEnd, writeEnd, errorsRead, errorsWrite}) {
      if (fd >= 0) close(fd);
    }
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
  // The child's chatter ("request id is ...") would land on the teacher's screen; what it says
  // on its standard error is kept, to be told when it fails.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errorsWrite, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Its own process group, so that a stalled command is ended with everything it started.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const TEndingSignalsBlock untilGuarded;
  int failed = 0;
  if (target_.Kind == TPrinterTarget::TKind::Spooler) {
    char* argv[] = {const_cast<char*>("lp"), nullptr};
    failed = posix_spawnp(&child_, "lp", &actions, &attributes, argv, environ);
  } else {
    // The command line is the user's own setting and may use the shell; the report itself only
    // ever travels through the pipe.
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), target_.Where.data(),
                    nullptr};
    failed = posix_spawn(&child_, "/bin/sh", &actions, &attributes, argv, environ);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(errorsWrite);
  if (failed != 0) {
    child_ = -1;
    close(readEnd);
    close(writeEnd);
    close(errorsRead);
    Fail("cannot start", std::strerror(failed));
    return;
  }
  fcntl(errorsRead, F_SETFL, fcntl(errorsRead, F_GETFL) | O_NONBLOCK);
  childErrors_ = errorsRead;
  GuardJob(child_);
  unreadEnd_ = readEnd;
  // Only our end waits without blocking; the child reads its end as usual.
  fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
  fd_ = writeEnd;
}

void TPrinterDevice::Write(std::string_view text) {
  if (!Ready()) return;
  // No byte of a name may act as a control: text in UTF-8 is shown as the screen shows it, and
  // in the code page, where a printer would obey the control bytes, each goes as a blank.
  if (utf8_) {
    WriteAll(CodePageGlyphsToUtf8(text));
  } else {
    WriteAll(ControlsAsBlanks(text));
  }
}

void TPrinterDevice::WriteControl(std::string_view codes) {
  if (!Ready()) return;
  if (target_.Kind != TPrinterTarget::TKind::TextStream) return WriteAll(codes);
  // Plain text has no pages: a line ends in LF alone, and a form feed goes with its line.
  std::string plain;
  for (std::string_view rest = codes; !rest.empty();) {
    if (rest.starts_with("\f\r\n")) {
      rest.remove_prefix(3);
      continue;
    }
    if (rest[0] != '\r' && rest[0] != '\f') plain += rest[0];
    rest.remove_prefix(1);
  }
  WriteAll(plain);
}

bool TPrinterDevice::Ready() {
  if (IOPending()) return false;
  if (fd_ < 0) SetIOFailure(FoundFault(ioFileNotOpen, Subject(), "the printer is not open"));
  return fd_ >= 0;
}

void TPrinterDevice::WriteAll(std::string_view bytes) {
  const TClock::time_point deadline = TClock::now() + waitLimit_;
  while (!bytes.empty()) {
    bytes.remove_prefix(WriteFully(fd_, bytes.data(), bytes.size()));
    if (bytes.empty()) return;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      writeErrno_ = errno;
      if (errno == EPIPE && target_.Kind == TPrinterTarget::TKind::File) {
        // A FIFO whose reader went away is a printer gone off-line.
        SetIOFailure(FoundFault(ioPrinterOutOfPaper, target_.Where, "nobody reads it any more"));
      } else if (errno != 0) {
        SetIOFailure(SystemFailure(IOCodeFromErrno(errno, true), errno, Subject()));
      } else {
        SetIOFailure(FoundFault(ioWriteFault, Subject(), "takes nothing more"));
      }
      return;
    }
    if (!AwaitRoom(deadline)) {
      // Nothing has been taken for the whole wait, or the command ended without taking it all:
      // the spooler is dead, or the printer is.
      const bool ended = child_ > 0 && ChildHasEnded();
      if (child_ > 0) StopChild();
      Fail(ended ? "ended before it had read the whole report" : "took nothing for " + WaitWords());
      return;
    }
  }
}

// Whether the output can take more before the deadline. A full pipe whose command has ended
// stays full for good, so the command is looked at between short waits.
bool TPrinterDevice::AwaitRoom(TClock::time_point deadline) {
  for (;;) {
    ReadWhatTheChildSaid();
    if (child_ > 0 && ChildHasEnded()) return false;
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return false;
    pollfd ready{fd_, POLLOUT, 0};
    const int readyCount = poll(&ready, 1, child_ > 0 ? std::min(left, CommandCheckMs) : left);
    if (readyCount > 0) return true;
    // A signal (a terminal resize) only cuts the wait short; the deadline still holds.
    if (readyCount < 0 && errno != EINTR) return false;
  }
}

void TPrinterDevice::Finish() {
  Release(true);
}

void TPrinterDevice::Close() {
  Release(false);
}

void TPrinterDevice::Release(bool report) {
  if (fd_ >= 0 && !IsStream()) {
    if (close(fd_) != 0 && report && !IsPipe()) {
      SetIOFailure(SystemFailure(IOCodeFromErrno(errno, true), errno, target_.Where));
    }
  }
  fd_ = -1;
  if (child_ > 0) {
    const bool ended = AwaitChild(report);
    if (report && !ended) {
      Fail("did not end within " + WaitWords());
    } else if (report && !childSucceeded_) {
      Fail("printing failed", childEnd_);
    } else if (report && !CommandReadEverything()) {
      Fail("ended before it had read the whole report");
    }
  }
  if (unreadEnd_ >= 0) close(unreadEnd_);
  unreadEnd_ = -1;
  if (childErrors_ >= 0) close(childErrors_);
  childErrors_ = -1;
  if (signalSaved_) sigaction(SIGPIPE, &savedPipeAction_, nullptr);
  signalSaved_ = false;
}

// Whether the child ended by itself within the wait limit; past it the child and its group are
// killed. A job that is let go without a report is only given a tenth of the wait.
bool TPrinterDevice::AwaitChild(bool report) {
  const TClock::time_point deadline = TClock::now() + (report ? waitLimit_ : waitLimit_ / 10);
  while (!ChildHasEnded()) {
    ReadWhatTheChildSaid();
    if (MillisecondsLeft(deadline) == 0) {
      StopChild();
      return false;
    }
    poll(nullptr, 0, 5);
  }
  childSucceeded_ = ReapChild();
  return true;
}

std::string TPrinterDevice::WaitWords() const {
  const auto seconds = (waitLimit_.count() + 999) / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}
