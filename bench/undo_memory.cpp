// What the history of a session's changes costs in memory: the real tallyra runs in a
// pseudo-terminal of 80 x 25 on the largest class, once opening the class and leaving, once
// making 1,000 score changes and taking all of them back before it leaves, five times each, and
// the least, the middle and the most peak resident memory of each are printed. A last run takes
// back one change fewer and must be asked about the one left, which shows that every change was
// a step of its own. Exits 1 when the program does not answer in time or does not end as told;
// it never hangs.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "full_class_folder.h"
#include "support/pty_program.h"

namespace {

constexpr int Changes = 1'000;
constexpr int Runs = 5;
// The program has finished a step when it writes nothing for this long.
constexpr int QuietMs = 300;
constexpr int StepLimitMs = 5000;
// The changes and their undos come at once, as a paste does; they take far less than this.
constexpr int BurstLimitMs = 60'000;

// The peak resident memory of a running program in KiB, as Linux counts it since the program was
// started: what the process held before it became tallyra is not counted.
std::optional<long> PeakOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

// The peak resident memory of one session in KiB, or none when the program did not play along.
std::optional<long> PeakOfSession(int changes, int undos) {
  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR"});
  if (!tallyra.Started()) return std::nullopt;
  // Start-up, the sign-on box, Open on the one class there is, and into the assignment list.
  for (const char* keys : {"", "\r", "\r", "\t"}) {
    if (!tallyra.Send(keys) || !tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) {
      return std::nullopt;
    }
  }
  // Each change gives the first student's first score another value, so each is a step.
  std::string burst;
  for (int i = 0; i < changes; ++i) burst += i % 2 == 0 ? "\r0\r" : "\r1\r";
  burst += std::string(static_cast<size_t>(undos), '\x1a');  // Ctrl-Z
  if (!tallyra.Paste(burst, BurstLimitMs) || !tallyra.ReadStep(QuietMs, BurstLimitMs).Quiet) {
    return std::nullopt;
  }
  const std::optional<long> peak = PeakOf(tallyra.Pid());
  // Back at the class as it was opened, Alt-X ends the program without a question; with a
  // change left it asks, and No ends it.
  if (!tallyra.Send("\033x")) return std::nullopt;
  if (undos < changes &&
      (!tallyra.ReadUntilShown("has been changed", StepLimitMs) || !tallyra.Send("n"))) {
    return std::nullopt;
  }
  if (!tallyra.ReadStep(QuietMs, StepLimitMs).Closed) return std::nullopt;
  if (tallyra.Reap(StepLimitMs) != 0) return std::nullopt;
  return peak;
}

}  // namespace

int main() {
  const TFullClassFolder folder("undo_memory");
  if (!folder.Ready()) return 1;

  // The heap's layout differs from run to run by a few hundred KiB, so each session runs more
  // than once.
  std::vector<long> without;
  std::vector<long> with;
  for (int run = 0; run < Runs; ++run) {
    const std::optional<long> plain = PeakOfSession(0, 0);
    const std::optional<long> undone = PeakOfSession(Changes, Changes);
    if (!plain || !undone) {
      std::fprintf(stderr, "undo_memory: tallyra did not answer, or did not end, as told\n");
      return 1;
    }
    without.push_back(*plain);
    with.push_back(*undone);
  }
  if (!PeakOfSession(Changes, Changes - 1)) {
    std::fprintf(stderr, "undo_memory: with one change left, tallyra did not ask about it\n");
    return 1;
  }
  std::sort(without.begin(), without.end());
  std::sort(with.begin(), with.end());
  std::printf("tallyra in a pseudo-terminal, the full class, peak resident memory of %d runs\n\n",
              Runs);
  std::printf("%-50s %8s %8s %8s\n", "session", "least", "middle", "most");
  std::printf("%-50s %8ld %8ld %8ld KiB\n", "open the class and leave", without.front(),
              without[Runs / 2], without.back());
  std::printf("%-50s %8ld %8ld %8ld KiB\n", "the same, 1,000 score changes and 1,000 undos",
              with.front(), with[Runs / 2], with.back());
  std::printf("%-50s %17ld KiB\n", "the difference of the middles",
              with[Runs / 2] - without[Runs / 2]);
  return 0;
}
