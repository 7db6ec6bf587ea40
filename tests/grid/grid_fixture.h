// The class grid of the test's own class on the headless terminal, with the program's palettes
// so that its marks have their colours; a test scripts keys, clicks and looks, then plays them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/class_state.h"
#include "grid/class_grid_view.h"
#include "grid/class_grid_window.h"
#include "support/grade_palette.h"
#include "support/screen_bench.h"
#include "support/stepped_clock.h"
#include "ui/desktop.h"
#include "ui/palette.h"

// Screen places of the grid in the window that fills the desktop from row 1.
constexpr int GridMessageRow = 2;
constexpr int GridNameRow = 3;
constexpr int GridPointsRow = 4;
constexpr int GridFirstRow = 5;
constexpr int GridMeanRow = 22;
constexpr int GridStudentRows = 17;
constexpr int GridColumns = 9;
// The first assignment column's left edge; each is five wide.
constexpr int GridFirstColumn = 33;

inline TPoint GridCell(int shownRow, int shownColumn) {
  return {GridFirstColumn + 5 * shownColumn, GridFirstRow + shownRow};
}

class TGridBench : public TScreenBench, protected TOwnClass, public TClassUnderTest {
 public:
  explicit TGridBench(uint16_t video = apColor) : TScreenBench(video), TClassUnderTest(Owned) {}

  // The grid on student s and assignment a, until the script has run out.
  void Play(int16_t s = 1, int16_t a = 1) {
    window = app.DeskTop()->Insert(
        std::make_unique<TClassGridWindow>(app.DeskTop()->GetExtent(), Open, s, a));
    app.Run();
  }

  TClassGridView& Grid() const { return window->Grid(); }
  // The text of a cell on the screen.
  std::string CellText(TPoint at) const { return CellsAt(at, 5); }

  TSteppedClock clock;
  TGradebookTestApp app{term};
  TClassGridWindow* window = nullptr;
};

class ClassGridTest : public ::testing::Test, public TGridBench {};
