// What a key costs in the class grid of the largest class (40 students, 60 assignments): the
// real tallyra runs in a pseudo-terminal of 80 x 25 as xterm-256color, opens the class, goes into
// the grid with F4, and gets each key of a round of grid keys again and again. For each key it
// takes the time from sending the key to the last byte of the answer and counts the bytes, and
// it sets them against the cells the key changed and the least a careful encoder needs for them:
// the same keys played on the headless terminal give the screens before and after each one.
// Exits 1 when the program does not answer in time or goes away.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "support/pty_program.h"
#include "support/scratch_dir.h"
#include "terminal/cell_colours.h"
#include "terminal/headless_terminal.h"
#include "text/code_page.h"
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
    {"\033[6~", kbPgDn, "PgDn: 17 students on, every row"},
    {"\033[5~", kbPgUp, "PgUp: 17 students back"},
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

int Digits(int n) {
  return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// An SGR sequence for what changes between two looks of 16 colours; `before` null at the start.
long SgrBytes(const TCellLook* before, const TCellLook& after) {
  long params = 0;
  int count = 0;
  if (before == nullptr || before->Foreground != after.Foreground) {
    params += 2;  // 30..37 or 90..97
    ++count;
  }
  if (before == nullptr || before->Background != after.Background) {
    params += after.Background < 8 ? 2 : 3;  // 40..47 or 100..107
    ++count;
  }
  return count == 0 ? 0 : 2 + params + (count - 1) + 1;
}

long GlyphBytes(uint8_t ch) {
  return static_cast<long>(CodePageGlyphsToUtf8(std::string(1, static_cast<char>(ch))).size());
}

// The least a careful encoder sends to turn `before` into `after`: every changed cell written
// once; each run of changes reached by the cheapest of an absolute move, a move right, CR LF
// or writing the unchanged cells between again; only the colour changes the cells need; the
// caret put where the screen shows it. It does not scroll.
long LeastBytes(const TScreen& before, const TScreen& after) {
  constexpr TColourDepth depth = TColourDepth::Sixteen;
  long bytes = 0;
  int cx = -1;
  int cy = -1;
  TCellLook look;
  bool lookKnown = false;
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) {
      const TCell& cell = after.At(x, y);
      if (before.At(x, y) == cell) continue;
      const TCellLook cellLook = LookOf(cell.Attr, depth);
      if (cx != x || cy != y) {
        long move = 2 + Digits(y + 1) + 1 + Digits(x + 1) + 1;
        if (cy == y && cx >= 0 && x > cx) {
          move = std::min<long>(move, 2 + Digits(x - cx) + 1);
          long rewrite = 0;
          for (int i = cx; i < x && rewrite >= 0; ++i) {
            const TCell& between = after.At(i, y);
            rewrite = lookKnown && LookOf(between.Attr, depth) == look
                          ? rewrite + GlyphBytes(between.Ch)
                          : -1;
          }
          if (rewrite >= 0) move = std::min(move, rewrite);
        }
        if (cy >= 0 && y == cy + 1) {
          move = std::min<long>(move, 2 + (x == 0 ? 0 : 2 + Digits(x) + 1));
        }
        bytes += move;
      }
      bytes += SgrBytes(lookKnown ? &look : nullptr, cellLook);
      look = cellLook;
      lookKnown = true;
      bytes += GlyphBytes(cell.Ch);
      cx = x + 1;
      cy = y;
    }
  }
  if (after.Caret.Visible != before.Caret.Visible) bytes += 6;  // CSI ? 25 h or l
  if (after.Caret.Visible && (after.Caret.Where.x != cx || after.Caret.Where.y != cy)) {
    bytes += 2 + Digits(after.Caret.Where.y + 1) + 1 + Digits(after.Caret.Where.x + 1) + 1;
  }
  return bytes;
}

long ChangedCells(const TScreen& before, const TScreen& after) {
  long cells = 0;
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) cells += before.At(x, y) == after.At(x, y) ? 0 : 1;
  }
  return cells;
}

struct TLeast {
  long Cells = 0;  // that changed
  long Bytes = 0;  // a careful encoder needs for them
};

// The changed cells and least bytes of each key of one round, from the screens the headless
// program shows.
std::vector<TLeast> LeastOfARound() {
  THeadlessTerminal term;
  TGradeApp app(term, "");
  std::vector<TScreen> screens;
  term.Key(kbEnter);  // the sign-on box
  term.Key(kbEnter);  // Open, on the one class there is
  term.Key(kbF4);
  term.Then([&] { screens.push_back(term.Screen()); });
  for (const TGridKey& key : Round) {
    if (key.Key == kbNoKey) {
      term.Type(key.Bytes);
    } else {
      term.Key(key.Key);
    }
    term.Then([&] { screens.push_back(term.Screen()); });
  }
  term.Key(kbAltX);
  app.StartUp();
  app.Run();
  std::vector<TLeast> least;
  for (size_t i = 1; i < screens.size(); ++i) {
    least.push_back(
        {ChangedCells(screens[i - 1], screens[i]), LeastBytes(screens[i - 1], screens[i])});
  }
  return least;
}

}  // namespace

int main() {
  TScratchDir folder;
  if (!folder.Ready) {
    std::fprintf(stderr, "grid_answer: no class folder\n");
    return 1;
  }
  TOpenClass full;
  BuildFullClass(full);
  WriteFile("FULL.TY", RecordBytes(full.ClassRec));
  const std::vector<TLeast> least = LeastOfARound();
  if (least.size() != std::size(Round)) {
    std::fprintf(stderr, "grid_answer: the headless round did not run through\n");
    return 1;
  }

  TPtyProgram tallyra(TALLYRA_PROGRAM, {"TERM=xterm-256color", "NO_COLOR"});
  if (!tallyra.Started()) return 1;
  int status = 0;
  // Start-up, the sign-on box, Open on the full class, F4.
  for (const char* keys : {static_cast<const char*>(nullptr), "\r", "\r", "\033OS"}) {
    if (keys != nullptr) tallyra.Send(keys);
    if (!tallyra.ReadStep(QuietMs, StepLimitMs).Quiet) status = 1;
  }
  std::vector<std::vector<double>> times(std::size(Round));
  std::vector<long> bytes(std::size(Round));
  for (int round = 0; round < Rounds && status == 0; ++round) {
    for (size_t k = 0; k < std::size(Round) && status == 0; ++k) {
      const int64_t sent = TPtyProgram::NowUs();
      if (!tallyra.Send(Round[k].Bytes)) status = 1;
      const TPtyProgram::TStep read = tallyra.ReadStep(QuietMs, StepLimitMs);
      if (!read.Quiet) status = 1;
      times[k].push_back(static_cast<double>(read.LastByteUs - sent) / 1000);
      if (round == 0) bytes[k] = read.Bytes;
    }
  }
  if (status != 0) {
    std::fprintf(stderr, "grid_answer: tallyra did not answer a key in time\n");
    tallyra.Signal(SIGKILL);
    tallyra.Reap(StepLimitMs);
    return 1;
  }
  tallyra.Send("\033x");
  tallyra.Reap(StepLimitMs);

  std::printf(
      "tallyra's class grid of the full class in a pseudo-terminal, xterm-256color, 80 x 25;"
      "\n%d rounds, key to last byte in ms; the cells the key changed, the bytes of the"
      "\nfirst round, and the least a careful encoder needs for those cells\n\n",
      Rounds);
  std::printf("%-50s %6s %6s %5s %5s %5s %5s\n", "key", "median", "max", "cells", "bytes", "least",
              "ratio");
  for (size_t k = 0; k < std::size(Round); ++k) {
    std::vector<double>& t = times[k];
    std::sort(t.begin(), t.end());
    const TLeast& l = least[k];
    std::printf("%-50s %6.2f %6.2f %5ld %5ld %5ld %5.2f\n", Round[k].What, t[t.size() / 2],
                t.back(), l.Cells, bytes[k], l.Bytes,
                l.Bytes == 0 ? 0.0 : static_cast<double>(bytes[k]) / static_cast<double>(l.Bytes));
  }
  return 0;
}
