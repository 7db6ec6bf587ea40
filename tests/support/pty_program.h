// A program in a pseudo-terminal of our own, 80 x 25 unless asked otherwise, for the tests and
// counts that play the terminal's part byte for byte: what the program writes is read from the
// master side, and what a terminal would send is written to it. Every wait is bounded; the program
// is killed when the object goes while it still runs.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TPtyProgram {
 public:
  struct TStep {
    long Bytes = 0;
    bool Quiet = false;   // the program went quiet within the limit
    bool Closed = false;  // the program closed the terminal
    // When the last byte came, on the steady clock; for a step that brought none, when it began.
    int64_t LastByteUs = 0;
  };

  // Starts `program` in the current directory on a terminal of `columns` x `rows`. Each entry of
  // `environment` is "NAME=value" to set, or "NAME" alone to remove.
  TPtyProgram(const std::string& program, const std::vector<std::string>& environment,
              int columns = 80, int rows = 25)
      : TPtyProgram(
            [&] {
              for (const std::string& entry : environment) {
                const size_t equals = entry.find('=');
                if (equals == std::string::npos) {
                  unsetenv(entry.c_str());
                } else {
                  setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
                }
              }
              execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
              std::perror(program.c_str());
              return 127;
            },
            columns, rows) {}
  // Runs `step` in a child process on the terminal; the child ends with what it returns.
  explicit TPtyProgram(const std::function<int()>& step, int columns = 80, int rows = 25) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) {
      std::perror("forkpty");
      return;
    }
    if (child_ == 0) _exit(step());
  }
  ~TPtyProgram() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  TPtyProgram(const TPtyProgram&) = delete;
  TPtyProgram& operator=(const TPtyProgram&) = delete;

  bool Started() const { return child_ > 0; }
  // The program's process, while it runs.
  pid_t Pid() const { return child_; }
  // Everything the program has written so far.
  const std::string& Output() const { return output_; }
  bool Closed() const { return closed_; }

  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(master_, bytes.data(), bytes.size());
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  // Sends `bytes` at once, as a terminal sends a paste, and reads what the program writes
  // meanwhile, so that neither side waits on the other; false when the limit passed or the
  // program closed the terminal before it took every byte.
  bool Paste(std::string_view bytes, int limitMs) {
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    const int64_t limit = NowMs() + limitMs;
    while (!bytes.empty() && !closed_) {
      const int64_t now = NowMs();
      if (now >= limit) break;
      pollfd both{master_, POLLIN | POLLOUT, 0};
      if (poll(&both, 1, static_cast<int>(limit - now)) <= 0) continue;
      if ((both.revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadOnce(0);
      if ((both.revents & POLLOUT) != 0) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n > 0) bytes.remove_prefix(static_cast<size_t>(n));
      }
    }
    fcntl(master_, F_SETFL, flags);
    return bytes.empty();
  }

  // Gives the terminal a new size, which sends the program SIGWINCH.
  bool Resize(int columns, int rows) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    return ioctl(master_, TIOCSWINSZ, &size) == 0;
  }

  void Signal(int signal) {
    if (child_ > 0) kill(child_, signal);
  }

  // Reads until what the program wrote satisfies `done`; false when the limit passed or the
  // program closed the terminal first.
  bool ReadUntil(const std::function<bool(const std::string&)>& done, int limitMs) {
    const int64_t limit = NowMs() + limitMs;
    while (!done(output_)) {
      const int64_t now = NowMs();
      if (closed_ || now >= limit) return false;
      ReadOnce(static_cast<int>(limit - now));
    }
    return true;
  }
  bool ReadUntilShown(std::string_view text, int limitMs) {
    return ReadUntil(
        [text](const std::string& output) { return output.find(text) != std::string::npos; },
        limitMs);
  }

  // Reads whatever the program writes until it has written nothing for `quietMs`, closes the
  // terminal, or `limitMs` pass.
  TStep ReadStep(int quietMs, int limitMs) {
    TStep step;
    step.LastByteUs = NowUs();
    const int64_t limit = NowMs() + limitMs;
    int64_t quietAt = NowMs() + quietMs;
    for (;;) {
      const int64_t now = NowMs();
      if (now >= quietAt) {
        step.Quiet = true;
        break;
      }
      if (closed_ || now >= limit) break;
      const long n = ReadOnce(static_cast<int>(std::min(quietAt, limit) - now));
      if (n > 0) {
        step.Bytes += n;
        step.LastByteUs = NowUs();
        quietAt = NowMs() + quietMs;
      }
    }
    step.Closed = closed_;
    return step;
  }

  // Waits up to `limitMs` for the program to end, then kills it; its wait status, or -1.
  int Reap(int limitMs) {
    if (child_ <= 0) return -1;
    int status = -1;
    const int64_t limit = NowMs() + limitMs;
    while (waitpid(child_, &status, WNOHANG) != child_) {
      if (NowMs() >= limit) {
        kill(child_, SIGKILL);
        waitpid(child_, &status, 0);
        status = -1;
        break;
      }
      usleep(10'000);
    }
    child_ = -1;
    return status;
  }

  static int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  static int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
  }

 private:
  // One read of at most `waitMs`; the bytes read, 0 when none came.
  long ReadOnce(int waitMs) {
    pollfd output{master_, POLLIN, 0};
    if (poll(&output, 1, std::max(waitMs, 0)) <= 0) return 0;
    char bytes[4096];
    const ssize_t n = read(master_, bytes, sizeof bytes);
    if (n <= 0) {
      // Linux reports EIO on the master once the program's side is closed.
      closed_ = true;
      return 0;
    }
    output_.append(bytes, static_cast<size_t>(n));
    return n;
  }

  pid_t child_ = -1;
  int master_ = -1;
  std::string output_;
  bool closed_ = false;
};
