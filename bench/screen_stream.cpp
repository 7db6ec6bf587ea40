// What the real tallyra sends its terminal for the steps of a teacher in the grade sheet of the
// largest class, at 80 x 25 and at 200 x 60: the bytes of each step against the least a careful
// encoder needs for the same frames (TLeastStream), and the time from the key to the last byte;
// then the time a change of size from 80 x 25 to 200 x 60 and back takes to the last byte. The
// program runs in a pseudo-terminal as xterm-256color that answers the keyboard protocol, so
// that Esc is answered at once; the frames come from the same program on the headless terminal.
// Exits 1 when the program does not answer in time or the two disagree on a step's frames.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "frame_recorder.h"
#include "full_class_folder.h"
#include "least_stream.h"
#include "support/pty_program.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"

namespace {

constexpr int QuietMs = 150;  // three times the program's idle wait
constexpr int StepLimitMs = 5000;
constexpr int Runs = 5;
constexpr int ResizeRounds = 15;

struct TStep {
  const char* Bytes;  // as the terminal sends the key
  uint16_t Key;
  const char* What;
};

const TStep Steps[] = {
    {"\r", kbEnter, "Enter: the sign-on box closes, Open Class opens"},
    {"\r", kbEnter, "Enter: the full class opens in the grade sheet"},
    {"\x1b[B", kbDown, "Down: the next student"},
    {"\t", kbTab, "Tab: into the score pane"},
    {"\x1b[B", kbDown, "Down: the next assignment"},
    {"\x1b[C", kbRight, "Right: into the second column"},
    {"\r", kbEnter, "Enter: the score dialog opens"},
    {"\x1b[27u", kbEsc, "Esc: the score dialog closes"},
    // The class opens on its last term, so first one back.
    {"\x1b[5;5~", kbCtrlPgUp, "Ctrl-PgUp: the previous term"},
    {"\x1b[6;5~", kbCtrlPgDn, "Ctrl-PgDn: the next term"},
};

// The least bytes of each step (and of the start-up before them), from the program's frames.
std::vector<long> LeastBytes(TPoint size) {
  TFrameRecorder term(size);
  std::vector<size_t> ends;
  term.Then([&] { ends.push_back(term.frames.size()); });
  for (const TStep& step : Steps) {
    term.Key(step.Key);
    term.Then([&] { ends.push_back(term.frames.size()); });
  }
  term.Key(kbAltX);
  {
    TGradeApp app(term, "");
    app.StartUp();
    app.Run();
  }
  TLeastStream least;
  std::vector<long> bytes(ends.size(), 0);
  const TScreen* shown = nullptr;
  size_t step = 0;
  for (size_t f = 0; f < term.frames.size() && step < ends.size(); ++f) {
    while (step < ends.size() && f >= ends[step]) ++step;
    if (step == ends.size()) break;
    bytes[step] += least.Frame(shown, term.frames[f]);
    shown = &term.frames[f];
  }
  return bytes;
}

// Takes the terminal's part in the keyboard protocol, so that Esc needs no wait.
bool StartProtocol(TPtyProgram& tallyra) {
  if (!tallyra.ReadUntilShown("\x1b[?u", StepLimitMs)) return false;
  tallyra.Send("\x1b[?0u");
  return tallyra.ReadUntilShown("\x1b[>1u", StepLimitMs) &&
         tallyra.ReadStep(QuietMs, StepLimitMs).Quiet;
}

struct TStepFigures {
  long Bytes = -1;
  std::vector<double> Ms;  // key to last byte, one a run
};

// The bytes and times of each step in runs of the real program; false when a run failed.
bool Measure(TPoint size, std::vector<TStepFigures>& figures) {
  figures.assign(std::size(Steps), {});
  for (int run = 0; run < Runs; ++run) {
    TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR", "ESCDELAY"}, size.x,
                        size.y);
    if (!tallyra.Started() || !StartProtocol(tallyra)) return false;
    for (size_t i = 0; i < std::size(Steps); ++i) {
      const int64_t sent = TPtyProgram::NowUs();
      if (!tallyra.Send(Steps[i].Bytes)) return false;
      const TPtyProgram::TStep read = tallyra.ReadStep(QuietMs, StepLimitMs);
      if (!read.Quiet || read.Bytes == 0) return false;
      if (figures[i].Bytes >= 0 && figures[i].Bytes != read.Bytes) {
        std::fprintf(stderr, "screen_stream: \"%s\" wrote %ld bytes, then %ld\n", Steps[i].What,
                     figures[i].Bytes, read.Bytes);
        return false;
      }
      figures[i].Bytes = read.Bytes;
      figures[i].Ms.push_back(static_cast<double>(read.LastByteUs - sent) / 1000);
    }
    tallyra.Send("\x1b[120;3u");  // Alt-X
    tallyra.Reap(StepLimitMs);
  }
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

// The time from a change of size to the last byte of the screen laid out again, in the grade
// sheet of the full class: to 200 x 60, and back to 80 x 25.
bool MeasureResizes(std::vector<double>& up, std::vector<double>& down) {
  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR", "ESCDELAY"});
  if (!tallyra.Started() || !StartProtocol(tallyra)) return false;
  for (const char* keys : {"\r", "\r"}) {
    tallyra.Send(keys);
    if (!tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) return false;
  }
  for (int round = 0; round < ResizeRounds; ++round) {
    for (auto* times : {&up, &down}) {
      const bool larger = times == &up;
      const int64_t sent = TPtyProgram::NowUs();
      tallyra.Resize(larger ? 200 : 80, larger ? 60 : 25);
      const TPtyProgram::TStep read = tallyra.ReadStep(QuietMs, StepLimitMs);
      if (!read.Quiet || read.Bytes == 0) return false;
      times->push_back(static_cast<double>(read.LastByteUs - sent) / 1000);
    }
  }
  tallyra.Send("\x1b[120;3u");
  tallyra.Reap(StepLimitMs);
  return true;
}

}  // namespace

int main() {
  const TFullClassFolder folder("screen_stream");
  if (!folder.Ready()) return 1;

  for (const TPoint size : {TPoint{80, 25}, TPoint{200, 60}}) {
    const std::vector<long> least = LeastBytes(size);
    std::vector<TStepFigures> figures;
    if (!Measure(size, figures)) {
      std::fprintf(stderr, "screen_stream: tallyra failed a step at %d x %d\n", size.x, size.y);
      return 1;
    }
    std::printf("tallyra in a pseudo-terminal, TERM=xterm-256color, %d x %d; %d runs\n\n", size.x,
                size.y, Runs);
    std::printf("%-50s %8s %8s %6s %9s %9s\n", "step", "bytes", "least", "ratio", "median ms",
                "max ms");
    for (size_t i = 0; i < std::size(Steps); ++i) {
      const long fewest = least[i + 1];
      std::printf("%-50s %8ld %8ld %6.3f %9.2f %9.2f\n", Steps[i].What, figures[i].Bytes, fewest,
                  fewest > 0 ? static_cast<double>(figures[i].Bytes) / fewest : 0.0,
                  Median(figures[i].Ms), Max(figures[i].Ms));
    }
    std::printf("\n");
  }
  std::vector<double> up;
  std::vector<double> down;
  if (!MeasureResizes(up, down)) {
    std::fprintf(stderr, "screen_stream: tallyra did not follow a change of size in time\n");
    return 1;
  }
  std::printf(
      "the grade sheet of the full class, from a change of size to the last byte; %d rounds\n\n",
      ResizeRounds);
  std::printf("%-50s %9s %9s\n", "change of size", "median ms", "max ms");
  std::printf("%-50s %9.2f %9.2f\n", "80 x 25 to 200 x 60", Median(up), Max(up));
  std::printf("%-50s %9.2f %9.2f\n", "200 x 60 to 80 x 25", Median(down), Max(down));
  return 0;
}
