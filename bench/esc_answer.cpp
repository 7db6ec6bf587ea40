// How long the real tallyra takes to answer Esc: the program runs in a pseudo-terminal of 80 x 25
// as xterm-256color, the Classes menu is opened again and again, and each time the time from
// sending Esc to the first byte of the menu closing is taken. A terminal without the progressive
// keyboard protocol sends Esc as the lone byte that also begins every key sequence, so the
// program waits ESCDELAY before taking it as Esc; one that answers the protocol's query sends
// Esc as a sequence of its own. Exits 1 when the program does not answer in time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/scratch_dir.h"

namespace {

// A step is over when the program writes nothing for this long, more than its idle wait (50 ms).
constexpr int QuietMs = 150;
constexpr int StepLimitMs = 5000;
constexpr int Rounds = 15;

struct TTerminalKind {
  const char* What;
  std::vector<std::string> Environment;
  bool AnswersProtocol;
};

double NowUs() {
  using namespace std::chrono;
  return duration_cast<duration<double, std::micro>>(steady_clock::now().time_since_epoch())
      .count();
}

// The Esc answer times of one kind of terminal in microseconds, sorted; empty when the program
// failed a step.
std::vector<double> EscAnswers(const TTerminalKind& kind) {
  std::vector<double> answers;
  TPtyProgram tallyra(TALLYRA_PROGRAM, kind.Environment);
  if (!tallyra.Started()) return answers;
  if (!tallyra.ReadUntilShown("Version 1.1", StepLimitMs)) return answers;
  if (kind.AnswersProtocol) {
    if (!tallyra.ReadUntilShown("\x1b[?u", StepLimitMs)) return answers;
    tallyra.Send("\x1b[?0u");
    if (!tallyra.ReadUntilShown("\x1b[>1u", StepLimitMs)) return answers;
  }
  const std::string esc = kind.AnswersProtocol ? "\x1b[27u" : "\x1b";
  const std::string altC = kind.AnswersProtocol ? "\x1b[99;3u"
                                                : "\x1b"
                                                  "c";
  // The sign-on box and then the Open Class dialog of the empty folder go.
  for (const std::string& keys : {std::string("\r"), esc}) {
    tallyra.Send(keys);
    if (!tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) return answers;
  }
  for (int round = 0; round < Rounds; ++round) {
    tallyra.Send(altC);
    if (!tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) return {};
    const size_t before = tallyra.Output().size();
    const double sent = NowUs();
    tallyra.Send(esc);
    if (!tallyra.ReadUntil([before](const std::string& o) { return o.size() > before; },
                           StepLimitMs)) {
      return {};
    }
    answers.push_back(NowUs() - sent);
    if (!tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) return {};
  }
  tallyra.Send(kind.AnswersProtocol ? "\x1b[120;3u" : "\x1bx");
  tallyra.Reap(StepLimitMs);
  std::sort(answers.begin(), answers.end());
  return answers;
}

}  // namespace

int main() {
  TScratchDir folder;
  if (!folder.Ready) {
    std::fprintf(stderr, "esc_answer: no class folder\n");
    return 1;
  }
  const TTerminalKind kinds[] = {
      {"without the keyboard protocol, ESCDELAY unset", {"TERM=xterm-256color", "ESCDELAY"}, false},
      {"without the keyboard protocol, ESCDELAY=10", {"TERM=xterm-256color", "ESCDELAY=10"}, false},
      {"with the keyboard protocol, ESCDELAY unset", {"TERM=xterm-256color", "ESCDELAY"}, true},
  };
  std::printf(
      "tallyra in a pseudo-terminal, TERM=xterm-256color: Esc closing the Classes menu,\n"
      "from the key sent to the first byte back, %d times each\n\n",
      Rounds);
  std::printf("%-50s %10s %10s\n", "terminal", "median ms", "max ms");
  for (const TTerminalKind& kind : kinds) {
    const std::vector<double> answers = EscAnswers(kind);
    if (answers.empty()) {
      std::fprintf(stderr, "esc_answer: tallyra did not answer in time, %s\n", kind.What);
      return 1;
    }
    std::printf("%-50s %10.2f %10.2f\n", kind.What, answers[answers.size() / 2] / 1000,
                answers.back() / 1000);
  }
  return 0;
}
