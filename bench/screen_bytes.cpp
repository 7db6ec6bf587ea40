// The bytes the real tallyra sends to its terminal: the program runs in a pseudo-terminal of
// 80 x 25 as xterm-256color, in a class folder holding the largest class, gets the keys a teacher
// types, and every byte it writes is counted, step by step. Exits 1 when the program does not
// answer in time or goes away; it never hangs.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "support/scratch_dir.h"

namespace {

// The program has finished a step when it writes nothing for this long: far more than its own
// idle wait (50 ms) and its wait for the rest of an escape sequence (40 ms).
constexpr int kQuietMs = 300;
// No step takes anywhere near this long, even under the sanitizers.
constexpr int kStepLimitMs = 5000;

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct TStepBytes {
  long Bytes = 0;
  bool Quiet = false;   // the program went quiet within the limit
  bool Closed = false;  // the program closed the terminal
};

// Reads whatever the program writes until it goes quiet, closes the terminal or the limit passes.
TStepBytes ReadStep(int master) {
  TStepBytes step;
  const int64_t limit = NowMs() + kStepLimitMs;
  int64_t quietAt = NowMs() + kQuietMs;
  for (;;) {
    const int64_t now = NowMs();
    if (now >= quietAt) {
      step.Quiet = true;
      return step;
    }
    if (now >= limit) return step;
    pollfd output{master, POLLIN, 0};
    const int ready = poll(&output, 1, static_cast<int>(std::min(quietAt, limit) - now));
    if (ready <= 0) continue;
    char bytes[4096];
    const ssize_t n = read(master, bytes, sizeof bytes);
    if (n <= 0) {
      // Linux reports EIO on the master once the program's side is closed.
      step.Closed = true;
      return step;
    }
    step.Bytes += n;
    quietAt = NowMs() + kQuietMs;
  }
}

bool Send(int master, std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master, keys.data(), keys.size());
    if (n <= 0) return false;
    keys.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Waits a bounded time for the program to end, then ends it; one that failed a step is ended at
// once.
void Reap(pid_t child, bool failed) {
  if (failed) kill(child, SIGKILL);
  const int64_t limit = NowMs() + kStepLimitMs;
  while (NowMs() < limit) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    usleep(10'000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main() {
  TScratchDir folder;
  if (!folder.Ready) {
    std::fprintf(stderr, "screen_bytes: no class folder\n");
    return 1;
  }
  BuildFullClass();
  WriteFile("FULL.TY", RecordBytes());

  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) {
    std::perror("screen_bytes: forkpty");
    return 1;
  }
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    execl(TALLYRA_PROGRAM, TALLYRA_PROGRAM, static_cast<char*>(nullptr));
    std::perror("screen_bytes: " TALLYRA_PROGRAM);
    _exit(127);
  }

  struct TStep {
    const char* Keys;  // nullptr for the start, which waits for the program alone
    const char* What;
  };
  static constexpr TStep kSteps[] = {
      {nullptr, "start-up to the sign-on box (with the terminal set-up)"},
      {"\r", "Enter: the sign-on box closes, Open Class opens"},
      {"\r", "Enter: the full class opens in the grade sheet"},
      {"\033[B", "Down: the next student, with all 60 scores"},
      {"\t", "Tab: into the score pane"},
      {"\033[B", "Down: the next assignment"},
      {"\r", "Enter: the score dialog opens"},
      {"\033", "Esc: the score dialog closes"},
      {"\033c", "Alt-C: the Classes menu opens"},
      {"\033[B", "Down: the next item and its hint"},
      {"\033", "Esc: the menu closes"},
      {"\033x", "Alt-X: the program ends and gives the terminal back"},
  };
  std::printf("tallyra in a pseudo-terminal, TERM=xterm-256color, 80 x 25\n\n");
  std::printf("%-56s %8s\n", "step", "bytes");
  int status = 0;
  for (const TStep& step : kSteps) {
    if (step.Keys != nullptr && !Send(master, step.Keys)) {
      std::fprintf(stderr, "screen_bytes: tallyra is gone before \"%s\"\n", step.What);
      status = 1;
      break;
    }
    const TStepBytes read = ReadStep(master);
    std::printf("%-56s %8ld\n", step.What, read.Bytes);
    const bool last = &step == &kSteps[std::size(kSteps) - 1];
    if (last ? !read.Closed : !read.Quiet) {
      std::fprintf(stderr, "screen_bytes: tallyra %s at \"%s\"\n",
                   read.Closed ? "went away" : "did not go quiet in time", step.What);
      status = 1;
      break;
    }
  }
  Reap(child, status != 0);
  close(master);
  return status;
}
