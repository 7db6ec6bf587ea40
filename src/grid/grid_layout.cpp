/*
 * Works out the grid's row and column counts from its size, and how far its lists scroll.
 */
#include "grid/grid_layout.h"

#include <algorithm>

TGridLayout LayOutGrid(TPoint size) {
  TGridLayout layout;
  layout.StudentRows = std::max(1, size.y - TGridLayout::FirstStudentRow - 1);
  layout.MeanRow = TGridLayout::FirstStudentRow + layout.StudentRows;
  layout.Columns = std::max(1, (size.x - TGridLayout::FrozenWidth) / TGridLayout::ColumnWidth);
  return layout;
}

// With 10 of 30 shown from 0, current 12 gives 12 - 10 + 1 = 3.
int FirstToShow(int first, int current, int shown, int count) {
  first = std::clamp(first, 0, std::max(count - shown, 0));
  if (current < first) return current;
  if (current >= first + shown) return current - shown + 1;
  return first;
}
