// What the screen costs on the headless terminal: bringing the program up to its sign-on box,
// and one key through the whole event loop, from the fetch to the screen shown again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/grade_app.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"

namespace {

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    THeadlessTerminal term;
    term.Key(kbEnter);  // closes the sign-on box, so StartUp returns
    TGradeApp app(term, "");
    app.StartUp();
    if (term.Pending() != 0 || term.Shows() == 0) {
      state.SkipWithError("the sign-on box did not come up and close");
      break;
    }
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

// `key` again and again, once the sign-on box is closed and the keys of `setUp` are played. The
// loop is timed from inside the program: each probe runs when the program has shown the screen and
// waits, and schedules the next key, so an iteration is exactly one key from fetch to the next
// wait. `shows` counts the screens composed per key, which tells a key that changed something from
// one nobody took.
void BM_Key(benchmark::State& state, const std::vector<uint16_t>& setUp, uint16_t key) {
  THeadlessTerminal term;
  TGradeApp app(term, "");
  term.Key(kbEsc);
  for (uint16_t k : setUp) term.Key(k);
  bool started = false;
  bool finished = false;
  int shows = 0;
  std::function<void()> next = [&] {
    if (!started) {
      started = true;
      shows = term.Shows();
    }
    if (!state.KeepRunning()) {
      finished = true;
      shows = term.Shows() - shows;
      return;
    }
    term.Key(key);
    term.Then(next);
  };
  term.Then(next);
  app.StartUp();
  app.Run();
  if (!finished) {
    state.SkipWithError("the program stopped before the keys ran out");
    return;
  }
  state.counters["shows"] = benchmark::Counter(shows, benchmark::Counter::kAvgIterations);
}

// Down in the Classes menu moves the highlight between its two enabled items. The screen is
// composed twice per key: once for the moved highlight, once more when the idle pass that
// follows puts the item's hint on the status line.
BENCHMARK_CAPTURE(BM_Key, menu_down, std::vector<uint16_t>{kbAltC}, kbDown)
    ->Unit(benchmark::kMicrosecond);
// A letter on the empty desktop goes round every view and nobody takes it.
BENCHMARK_CAPTURE(BM_Key, untaken, std::vector<uint16_t>{}, CharToKeyCode('z'))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
