// How long the real tallyra takes to be done with a paste into an input line: the program runs
// in a pseudo-terminal of 80 x 25 as xterm-256color, a text of many kilobytes arrives at once, as
// a terminal sends a paste, and the time runs from its first byte until the program has answered
// the key that follows it. The keys past the line's length are the whole cost: the class name
// takes 30 characters, and the file name 8, refusing each further one with a beep. Exits 1 when
// the program does not answer in time.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/scratch_dir.h"

namespace {

constexpr int QuietMs = 150;
constexpr int StepLimitMs = 5000;
constexpr int PasteLimitMs = 120000;

double NowMs() {
  using namespace std::chrono;
  return duration_cast<duration<double, std::milli>>(steady_clock::now().time_since_epoch())
      .count();
}

// Sends keys and waits until the program has shown `shown` anew and gone quiet.
bool Step(TPtyProgram& tallyra, const std::string& keys, const std::string& shown) {
  const std::size_t before = tallyra.Output().size();
  return tallyra.Send(keys) &&
         tallyra.ReadUntil(
             [&](const std::string& output) { return output.find(shown, before) != output.npos; },
             StepLimitMs) &&
         tallyra.ReadStep(QuietMs, StepLimitMs).Quiet;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// Milliseconds from the paste's first byte to the answer to the key after it, in the Class
// dialog of a new class (the key is Esc, and the answer the Categories dialog) or in the
// Filename dialog of its first save (the key is Enter, and the answer the class file); a
// negative number when the program failed a step.
double PasteAnswer(const std::string& folder, bool fileName, std::size_t size) {
  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "ESCDELAY=0"});
  if (!tallyra.Started() || !tallyra.ReadUntilShown("Version 1.1", StepLimitMs)) return -1;
  // The sign-on box, then New in the Open Class dialog of the empty folder.
  if (!Step(tallyra, "\r", "Open Class") || !Step(tallyra, "\r", "Class")) return -1;
  if (fileName) {
    // Esc in the Class, Categories and Student dialogs, which leaves the grade sheet of a class
    // without a name, then F2 for the first save.
    if (!Step(tallyra, "\x1b", "Categories") || !Step(tallyra, "\x1b", "Student") ||
        !Step(tallyra, "\x1b", "1st Quarter") || !Step(tallyra, "\x1bOQ", "Filename")) {
      return -1;
    }
  }
  const std::string saved = folder + "/XXXXXXXX.TY";
  const std::size_t pasted = tallyra.Output().size();
  const double start = NowMs();
  if (!tallyra.Paste(std::string(size, 'x'), PasteLimitMs)) return -1;
  tallyra.Send(fileName ? "\r" : "\x1b");
  const bool answered =
      fileName
          ? tallyra.ReadUntil([&](const std::string&) { return FileExists(saved); }, PasteLimitMs)
          : tallyra.ReadUntil(
                [&](const std::string& output) {
                  return output.find("Categories", pasted) != output.npos;
                },
                PasteLimitMs);
  const double took = NowMs() - start;
  tallyra.Signal(SIGKILL);
  tallyra.Reap(StepLimitMs);
  std::remove(saved.c_str());
  return answered ? took : -1;
}

}  // namespace

int main() {
  TScratchDir folder;
  if (!folder.Ready) {
    std::fprintf(stderr, "paste_answer: no class folder\n");
    return 1;
  }
  std::printf(
      "tallyra in a pseudo-terminal, TERM=xterm-256color: a paste of x's into an input line,\n"
      "from its first byte to the answer to the key after it\n\n");
  std::printf("%-40s %10s %10s\n", "input line", "paste KiB", "ms");
  for (const bool fileName : {false, true}) {
    for (const std::size_t kib : {1, 64, 1024}) {
      const double ms = PasteAnswer(folder.Path, fileName, kib * 1024);
      const char* line = fileName ? "file name (8, a beep for each further)" : "class name (30)";
      if (ms < 0) {
        std::fprintf(stderr, "paste_answer: tallyra did not answer in time, %s, %zu KiB\n", line,
                     kib);
        return 1;
      }
      std::printf("%-40s %10zu %10.1f\n", line, kib, ms);
    }
  }
  return 0;
}
