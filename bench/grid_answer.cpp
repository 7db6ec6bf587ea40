// What a key costs in the class grid of the largest class (40 students, 60 assignments): the
// real tallyra runs in a pseudo-terminal of 80 x 25, then of 200 x 60, as xterm-256color, opens
// the class, goes into the grid with F4, and gets each key of a round of grid keys again and
// again. For each key it takes the time from sending the key to the last byte of the answer and
// counts the bytes, and it sets them against the cells the key changed and the least a careful
// encoder needs for the same frames (TLeastStream): the same keys played on the headless terminal
// give the frames of each one. Exits 1 when the program does not answer in time or goes away.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "frame_recorder.h"
#include "full_class_folder.h"
#include "least_stream.h"
#include "support/pty_program.h"
#include "ui/keys.h"

namespace {

// The program has finished a key when it writes nothing for this long: far more than its idle
// wait (50 ms) and its wait for the rest of an escape sequence (40 ms).
constexpr int QuietMs = 300;
constexpr int StepLimitMs = 5000;
constexpr int Rounds = 15;

struct TGridKey {
  const char* Bytes;  // as xterm sends the key
  uint16_t Key;       // as the headless terminal plays it; none for a typed character
  const char* What;
};

// One round leaves the grid as it found it, but for the student the letter moves on to.
constexpr TGridKey Round[] = {
    {"\033[B", kbDown, "Down: the next student"},
    {"\033[A", kbUp, "Up: the student before"},
    {"\033[C", kbRight, "Right: the next assignment"},
    {"\033[D", kbLeft, "Left: the assignment before"},
    {"\033[6~", kbPgDn, "PgDn: a page of students on, every row"},
    {"\033[5~", kbPgUp, "PgUp: a page of students back"},
    {"\033[F", kbEnd, "End: the last assignment, every column"},
    {"\033[H", kbHome, "Home: the first assignment"},
    {"\033[1;5F", kbCtrlEnd, "Ctrl-End: the last student"},
    {"\033[1;5H", kbCtrlHome, "Ctrl-Home: the first student"},
    {"7", kbNoKey, "7: a score typed into the cell"},
    {"\r", kbEnter, "Enter: 7 entered, on to the next student"},
    {"\033[A", kbUp, "Up: back to the score"},
    {"\033[3~", kbDel, "Del: the score cleared"},
    {"s", kbNoKey, "s: the next student whose name begins so"},
    {"\033OS", kbF4, "F4: the grade sheet"},
    {"\033OS", kbF4, "F4: the grid again"},
};

struct TLeast {
  long Cells = 0;  // that changed
  long Bytes = 0;  // a careful encoder needs for them
};

long ChangedCells(const TScreen& before, const TScreen& after) {
  long cells = 0;
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) cells += before.At(x, y) == after.At(x, y) ? 0 : 1;
  }
  return cells;
}

// The changed cells and least bytes of each key of one round, from the frames the headless
// program shows at `size`.
std::vector<TLeast> LeastOfARound(TPoint size) {
  TFrameRecorder term(size);
  std::vector<size_t> ends;  // the frames shown by the end of the set-up, then of each key
  term.Key(kbEnter);         // the sign-on box
  term.Key(kbEnter);         // Open, on the one class there is
  term.Key(kbF4);
  term.Then([&] { ends.push_back(term.frames.size()); });
  for (const TGridKey& key : Round) {
    if (key.Key == kbNoKey) {
      term.Type(key.Bytes);
    } else {
      term.Key(key.Key);
    }
    term.Then([&] { ends.push_back(term.frames.size()); });
  }
  term.Key(kbAltX);
  {
    TGradeApp app(term, "");
    app.StartUp();
    app.Run();
  }
  std::vector<TLeast> least;
  if (ends.size() != std::size(Round) + 1 || ends.front() == 0) return least;
  TLeastStream stream;
  const TScreen* shown = nullptr;
  for (size_t f = 0; f < ends.front(); ++f) {
    stream.Frame(shown, term.frames[f]);
    shown = &term.frames[f];
  }
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    TLeast step;
    const TScreen& before = *shown;
    for (size_t f = ends[k]; f < ends[k + 1]; ++f) {
      step.Bytes += stream.Frame(shown, term.frames[f]);
      shown = &term.frames[f];
    }
    step.Cells = ChangedCells(before, *shown);
    least.push_back(step);
  }
  return least;
}

struct TKeyFigures {
  std::vector<double> Ms;  // key to last byte, one a round
  long Bytes = 0;          // of the first round
};

// The times and bytes of each key of the round in the real program at `size`; false when it
// did not answer in time.
bool Measure(TPoint size, std::vector<TKeyFigures>& figures) {
  figures.assign(std::size(Round), {});
  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR"}, size.x, size.y);
  if (!tallyra.Started()) return false;
  bool answered = true;
  // Start-up, the sign-on box, Open on the full class, F4.
  for (const char* keys : {static_cast<const char*>(nullptr), "\r", "\r", "\033OS"}) {
    if (keys != nullptr) tallyra.Send(keys);
    answered = answered && tallyra.ReadStep(QuietMs, StepLimitMs).Quiet;
  }
  for (int round = 0; round < Rounds && answered; ++round) {
    for (size_t k = 0; k < std::size(Round) && answered; ++k) {
      const int64_t sent = TPtyProgram::NowUs();
      const TPtyProgram::TStep read = tallyra.Send(Round[k].Bytes)
                                          ? tallyra.ReadStep(QuietMs, StepLimitMs)
                                          : TPtyProgram::TStep{};
      answered = read.Quiet;
      figures[k].Ms.push_back(static_cast<double>(read.LastByteUs - sent) / 1000);
      if (round == 0) figures[k].Bytes = read.Bytes;
    }
  }
  if (!answered) {
    tallyra.Signal(SIGKILL);
    tallyra.Reap(StepLimitMs);
    return false;
  }
  tallyra.Send("\033x");
  tallyra.Reap(StepLimitMs);
  return true;
}

}  // namespace

int main() {
  const TFullClassFolder folder("grid_answer");
  if (!folder.Ready()) return 1;
  for (const TPoint size : {TPoint{80, 25}, TPoint{200, 60}}) {
    const std::vector<TLeast> least = LeastOfARound(size);
    if (least.size() != std::size(Round)) {
      std::fprintf(stderr, "grid_answer: the headless round did not run through\n");
      return 1;
    }
    std::vector<TKeyFigures> figures;
    if (!Measure(size, figures)) {
      std::fprintf(stderr, "grid_answer: tallyra did not answer a key in time at %d x %d\n", size.x,
                   size.y);
      return 1;
    }
    std::printf(
        "tallyra's class grid of the full class in a pseudo-terminal, xterm-256color, %d x %d;"
        "\n%d rounds, key to last byte in ms; the cells the key changed, the bytes of the"
        "\nfirst round, and the least a careful encoder needs for the same frames\n\n",
        size.x, size.y, Rounds);
    std::printf("%-50s %6s %6s %5s %5s %5s %5s\n", "key", "median", "max", "cells", "bytes",
                "least", "ratio");
    for (size_t k = 0; k < std::size(Round); ++k) {
      std::vector<double>& t = figures[k].Ms;
      std::sort(t.begin(), t.end());
      const TLeast& l = least[k];
      std::printf("%-50s %6.2f %6.2f %5ld %5ld %5ld %5.2f\n", Round[k].What, t[t.size() / 2],
                  t.back(), l.Cells, figures[k].Bytes, l.Bytes,
                  l.Bytes == 0
                      ? 0.0
                      : static_cast<double>(figures[k].Bytes) / static_cast<double>(l.Bytes));
    }
    std::printf("\n");
  }
  return 0;
}
