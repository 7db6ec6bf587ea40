#include "grid/grid_layout.h"

#include <gtest/gtest.h>

namespace {

struct TLayoutCase {
  TPoint Size;  // of the grid inside its window's frame
  int StudentRows;
  int Columns;
};

// The grid inside the window that fills the 80 x 23 desktop, inside larger windows, and inside
// one too small for anything, which still shows one student and one assignment.
TEST(GridLayout, RowsAndColumnsFollowTheSizeAlone) {
  const TLayoutCase cases[] = {
      {{78, 21}, 17, 9}, {{118, 37}, 33, 17}, {{198, 57}, 53, 33},
      {{79, 21}, 17, 9}, {{82, 22}, 18, 10},  {{10, 3}, 1, 1},
  };
  for (const TLayoutCase& c : cases) {
    const TGridLayout layout = LayOutGrid(c.Size);
    EXPECT_EQ(layout.StudentRows, c.StudentRows) << c.Size.x << " x " << c.Size.y;
    EXPECT_EQ(layout.Columns, c.Columns) << c.Size.x << " x " << c.Size.y;
    EXPECT_EQ(layout.MeanRow, TGridLayout::FirstStudentRow + c.StudentRows);
  }
  // The means stand on the last row, the columns after the frozen part and its divider.
  EXPECT_EQ(LayOutGrid({78, 21}).MeanRow, 20);
  EXPECT_EQ(LayOutGrid({78, 21}).ColumnX(0), 32);
  EXPECT_EQ(LayOutGrid({78, 21}).ColumnX(8), 72);
}

struct TScrollCase {
  int First, Current, Shown, Count;
  int Expected;
};

TEST(GridLayout, TheCurrentLineComesIntoViewAndTheEndIsNeverPassed) {
  const TScrollCase cases[] = {
      {0, 5, 17, 40, 0},     // in view: nothing moves
      {0, 17, 17, 40, 1},    // one below: one line on
      {0, 39, 17, 40, 23},   // the last: it stands at the bottom
      {23, 22, 17, 40, 22},  // one above: one line back
      {23, 0, 17, 40, 0},    //
      {30, 30, 17, 40, 23},  // a larger view (or fewer lines) gives back what was past the end
      {5, 3, 17, 10, 0},     // all of them fit
      {0, 0, 9, 0, 0},       // none at all
  };
  for (const TScrollCase& c : cases) {
    EXPECT_EQ(FirstToShow(c.First, c.Current, c.Shown, c.Count), c.Expected)
        << c.First << " " << c.Current << " " << c.Shown << " " << c.Count;
  }
}

}  // namespace
