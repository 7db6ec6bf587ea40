// The bytes the real tallyra sends to its terminal: the program runs in a pseudo-terminal of
// 80 x 25 as xterm-256color, in a class folder holding the largest class, gets the keys a teacher
// types, and every byte it writes is counted, step by step. Exits 1 when the program does not
// answer in time or goes away; it never hangs.
#include <cstdio>
#include <iterator>

#include "full_class_folder.h"
#include "support/pty_program.h"

namespace {

// The program has finished a step when it writes nothing for this long: far more than its own
// idle wait (50 ms) and its wait for the rest of an escape sequence (40 ms).
constexpr int QuietMs = 300;
// No step takes anywhere near this long, even under the sanitizers.
constexpr int StepLimitMs = 5000;

}  // namespace

int main() {
  const TFullClassFolder folder("screen_bytes");
  if (!folder.Ready()) return 1;

  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR"});
  if (!tallyra.Started()) return 1;

  struct TStep {
    const char* Keys;  // nullptr for the start, which waits for the program alone
    const char* What;
  };
  static constexpr TStep Steps[] = {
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
  for (const TStep& step : Steps) {
    if (step.Keys != nullptr && !tallyra.Send(step.Keys)) {
      std::fprintf(stderr, "screen_bytes: tallyra is gone before \"%s\"\n", step.What);
      status = 1;
      break;
    }
    const TPtyProgram::TStep read = tallyra.ReadStep(QuietMs, StepLimitMs);
    std::printf("%-56s %8ld\n", step.What, read.Bytes);
    const bool last = &step == &Steps[std::size(Steps) - 1];
    if (last ? !read.Closed : !read.Quiet) {
      std::fprintf(stderr, "screen_bytes: tallyra %s at \"%s\"\n",
                   read.Closed ? "went away" : "did not go quiet in time", step.What);
      status = 1;
      break;
    }
  }
  // A program that failed a step is ended at once; one that was told to end gets its time.
  if (status != 0) tallyra.Signal(SIGKILL);
  tallyra.Reap(StepLimitMs);
  return status;
}
