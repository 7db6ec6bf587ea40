#include "platform/printer_device.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "text/code_page.h"
#include "platform/io_result.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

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
  return Target.Kind == TPrinterTarget::TKind::Spooler ||
         Target.Kind == TPrinterTarget::TKind::Command;
}

void TPrinterDevice::Bind(const TPrinterTarget& target) {
  if (IOPending()) return;
  Close();
  Target = target;
}

void TPrinterDevice::StopChild() {
  kill(-Child, SIGKILL);
  int status = 0;
  while (waitpid(Child, &status, 0) < 0 && errno == EINTR) {
  }
  Child = -1;
}

void TPrinterDevice::Rewrite() {
  if (IOPending()) return;
  Close();
  // A spooler that stops reading must not end the program with SIGPIPE: its write fails instead.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  SignalSaved = sigaction(SIGPIPE, &ignore, &SavedPipeAction) == 0;
  switch (Target.Kind) {
    case TPrinterTarget::TKind::Stream:
      Fd = Target.Fd;
      if (Fd < 0) SetIOResult(ioFileNotOpen);
      break;
    case TPrinterTarget::TKind::File:
      // Not blocking, so that a FIFO without a reader is a printer that is not ready rather
      // than a program that hangs.
      Fd = open(Target.Where.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
      if (Fd < 0) {
        // The file is created when missing, so a missing name is a missing directory.
        SetIOResult(errno == ENOENT ? ioPathNotFound : IOCodeFromErrno(errno, true));
      }
      break;
    case TPrinterTarget::TKind::Spooler:
    case TPrinterTarget::TKind::Command:
      StartChild();
      break;
  }
  if (Fd < 0) Release(false);
}

void TPrinterDevice::StartChild() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    SetIOResult(IOCodeFromErrno(errno, true));
    return;
  }
  const int readEnd = AboveStandardStreams(ends[0]);
  const int writeEnd = AboveStandardStreams(ends[1]);
  if (readEnd < 0 || writeEnd < 0) {
    SetIOResult(ioTooManyOpenFiles);
    if (readEnd >= 0) close(readEnd);
    if (writeEnd >= 0) close(writeEnd);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
  // The child's chatter ("request id is ...") would land on the teacher's screen.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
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
  int failed = 0;
  if (Target.Kind == TPrinterTarget::TKind::Spooler) {
    char* argv[] = {const_cast<char*>("lp"), nullptr};
    failed = posix_spawnp(&Child, "lp", &actions, &attributes, argv, environ);
  } else {
    // The command line is the user's own setting and may use the shell; the report itself only
    // ever travels through the pipe.
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), Target.Where.data(), nullptr};
    failed = posix_spawn(&Child, "/bin/sh", &actions, &attributes, argv, environ);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(readEnd);
  if (failed != 0) {
    Child = -1;
    close(writeEnd);
    SetIOResult(ioPrinterOutOfPaper);
    return;
  }
  // Only our end waits without blocking; the child reads its end as usual.
  fcntl(writeEnd, F_SETFL, fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
  Fd = writeEnd;
}

void TPrinterDevice::Write(std::string_view bytes) {
  if (IOPending()) return;
  if (Fd < 0) {
    SetIOResult(ioFileNotOpen);
    return;
  }
  if (IsPipe()) {
    WriteAll(CodePageToUtf8(bytes));
  } else {
    WriteAll(bytes);
  }
}

void TPrinterDevice::WriteAll(std::string_view bytes) {
  const TClock::time_point deadline = TClock::now() + WaitLimit;
  while (!bytes.empty()) {
    const ssize_t written = write(Fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{Fd, POLLOUT, 0};
      const int left = MillisecondsLeft(deadline);
      // A signal (a terminal resize) only cuts the wait short; the deadline still holds.
      if (left > 0 && (poll(&ready, 1, left) >= 0 || errno == EINTR)) continue;
      // Nothing has been taken for the whole wait: the spooler is dead, or the printer is.
      SetIOResult(ioPrinterOutOfPaper);
      if (Child > 0) StopChild();
      return;
    }
    if (written < 0 && errno == EPIPE && IsPipe()) {
      SetIOResult(ioPrinterOutOfPaper);
    } else {
      SetIOResult(written < 0 ? IOCodeFromErrno(errno, true) : ioWriteFault);
    }
    return;
  }
}

void TPrinterDevice::Finish() {
  Release(true);
}

void TPrinterDevice::Close() {
  Release(false);
}

void TPrinterDevice::Release(bool report) {
  if (Fd >= 0 && Target.Kind != TPrinterTarget::TKind::Stream) {
    if (close(Fd) != 0 && report && !IsPipe()) SetIOResult(IOCodeFromErrno(errno, true));
  }
  Fd = -1;
  if (Child > 0 && !AwaitChild(report) && report) SetIOResult(ioPrinterOutOfPaper);
  if (SignalSaved) sigaction(SIGPIPE, &SavedPipeAction, nullptr);
  SignalSaved = false;
}

// Whether the child ended well within the wait limit; past it the child and its group are
// killed. A job that is let go without a report is only given a tenth of the wait.
bool TPrinterDevice::AwaitChild(bool report) {
  const TClock::time_point deadline = TClock::now() + (report ? WaitLimit : WaitLimit / 10);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(Child, &status, WNOHANG);
    if (done == Child || (done < 0 && errno != EINTR)) {
      Child = -1;
      return done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (MillisecondsLeft(deadline) == 0) break;
    poll(nullptr, 0, 5);
  }
  StopChild();
  return false;
}
