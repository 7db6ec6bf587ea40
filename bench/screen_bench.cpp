// What the screen costs on the headless terminal: bringing the program up to its first dialogs,
// and one key through the whole event loop, from the fetch to the screen shown again, on the
// empty desktop and in the grade sheet and the class grid of the largest class.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "support/scratch_dir.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"

namespace {

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    THeadlessTerminal term;
    term.Key(kbEnter);  // closes the sign-on box
    term.Key(kbEsc);    // and the Open Class dialog, so StartUp returns
    TGradeApp app(term, "");
    app.StartUp();
    if (term.Pending() != 0 || term.Shows() == 0) {
      state.SkipWithError("the sign-on box and the Open Class dialog did not come up and close");
      break;
    }
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

// The keys of `cycle` one after another, again and again, once the keys of `setUp` are played
// (the first closes the sign-on box). The loop is timed from inside the program: each probe runs
// when the program has shown the screen and waits, and schedules the next key, so an iteration is
// exactly one key from fetch to the next wait. `shows` counts the screens composed per key, which
// tells a key that changed something from one nobody took.
void RunKeys(benchmark::State& state, const std::vector<uint16_t>& setUp,
             const std::vector<uint16_t>& cycle) {
  THeadlessTerminal term;
  TGradeApp app(term, "");
  for (uint16_t k : setUp) term.Key(k);
  bool started = false;
  bool finished = false;
  int shows = 0;
  size_t next = 0;
  std::function<void()> probe = [&] {
    if (!started) {
      started = true;
      shows = term.Shows();
    }
    if (!state.KeepRunning()) {
      finished = true;
      shows = term.Shows() - shows;
      return;
    }
    term.Key(cycle[next++ % cycle.size()]);
    term.Then(probe);
  };
  term.Then(probe);
  app.StartUp();
  app.Run();
  if (!finished) {
    state.SkipWithError("the program stopped before the keys ran out");
    return;
  }
  state.counters["shows"] = benchmark::Counter(shows, benchmark::Counter::kAvgIterations);
}

void BM_Key(benchmark::State& state, const std::vector<uint16_t>& setUp, uint16_t key) {
  std::vector<uint16_t> keys = {kbEsc, kbEsc};  // the sign-on box and the Open Class dialog
  keys.insert(keys.end(), setUp.begin(), setUp.end());
  RunKeys(state, keys, {key});
}

// Down in the Classes menu moves the highlight between its two enabled items. The screen is
// composed twice per key: once for the moved highlight, once more when the idle pass that
// follows puts the item's hint on the status line.
BENCHMARK_CAPTURE(BM_Key, menu_down, std::vector<uint16_t>{kbAltC}, kbDown)
    ->Unit(benchmark::kMicrosecond);
// A letter on the empty desktop goes round every view and nobody takes it.
BENCHMARK_CAPTURE(BM_Key, untaken, std::vector<uint16_t>{}, CharToKeyCode('z'))
    ->Unit(benchmark::kMicrosecond);

// The grade sheet of the full class, opened from the Open Class dialog; the keys of `cycle` go
// down and back up so that every one moves the highlight and redraws the sheet, each line's
// grade computed afresh.
void BM_SheetKey(benchmark::State& state, const std::vector<uint16_t>& setUp,
                 const std::vector<uint16_t>& cycle) {
  TScratchDir dir;
  TOpenClass full;
  BuildFullClass(full);
  WriteFile("FULL.TY", RecordBytes(full.ClassRec));
  std::vector<uint16_t> keys = {kbEsc, kbEnter};  // the sign-on box, then Open
  keys.insert(keys.end(), setUp.begin(), setUp.end());
  RunKeys(state, keys, cycle);
}

// Down and Up in the student pane: the next student's line and all 60 of its scores.
BENCHMARK_CAPTURE(BM_SheetKey, student_pane, std::vector<uint16_t>{},
                  std::vector<uint16_t>{kbDown, kbUp})
    ->Unit(benchmark::kMicrosecond);
// Down and Up in the score pane: the highlight moves one assignment.
BENCHMARK_CAPTURE(BM_SheetKey, score_pane, std::vector<uint16_t>{kbTab},
                  std::vector<uint16_t>{kbDown, kbUp})
    ->Unit(benchmark::kMicrosecond);
// Enter and Esc in the score pane: the score dialog opens over the sheet and closes again.
BENCHMARK_CAPTURE(BM_SheetKey, score_dialog, std::vector<uint16_t>{kbTab},
                  std::vector<uint16_t>{kbEnter, kbEsc})
    ->Unit(benchmark::kMicrosecond);
// Ctrl-Z and Ctrl-Y in turn once the first student is dropped: the student comes back with every
// score of every term and goes again, the grade sheet moved to the place and redrawn.
BENCHMARK_CAPTURE(BM_SheetKey, undo_redo_drop,
                  std::vector<uint16_t>{kbAltS, CharToKeyCode('d'), kbEnter, CharToKeyCode('y')},
                  std::vector<uint16_t>{kbCtrlZ, kbCtrlY})
    ->Unit(benchmark::kMicrosecond);

// The same in the class grid (F4): Down and Up, every row's grade and the means worked out
// afresh; End and Home, every column scrolled; PgDn and PgUp, every row; and a score typed, Enter
// that enters it and goes on, and Up back to it.
BENCHMARK_CAPTURE(BM_SheetKey, grid_rows, std::vector<uint16_t>{kbF4},
                  std::vector<uint16_t>{kbDown, kbUp})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SheetKey, grid_columns, std::vector<uint16_t>{kbF4},
                  std::vector<uint16_t>{kbEnd, kbHome})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SheetKey, grid_pages, std::vector<uint16_t>{kbF4},
                  std::vector<uint16_t>{kbPgDn, kbPgUp})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SheetKey, grid_score, std::vector<uint16_t>{kbF4},
                  std::vector<uint16_t>{CharToKeyCode('7'), kbEnter, kbUp})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
