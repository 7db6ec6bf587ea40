// Where the parts of the class grid stand, worked out from the size of the view alone, so that
// the grid fills whatever room its window has and lays itself out again when that changes.
#pragma once

#include "ui/geometry.h"

struct TGridLayout {
  // Rows from the top: the message line, the two header rows that name each assignment and give
  // its points possible, the students, and the row of class means below the last one shown.
  static constexpr int MessageRow = 0;
  static constexpr int NameRow = 1;
  static constexpr int PointsRow = 2;
  static constexpr int FirstStudentRow = 3;
  int StudentRows = 1;
  int MeanRow = FirstStudentRow + 1;

  // Columns from the left: the frozen part (a blank, the student's name, term percentage and
  // letter, a blank and a divider), then one column per assignment, a score of 200 with a blank
  // on either side.
  static constexpr int FrozenText = 29;
  static constexpr int FrozenWidth = FrozenText + 3;
  static constexpr int ColumnWidth = 5;
  int Columns = 1;

  int ColumnX(int shown) const { return FrozenWidth + shown * ColumnWidth; }
};

// At least one student row and one assignment column, however small the view.
TGridLayout LayOutGrid(TPoint size);

// The first of `count` lines (students or assignments) to show, `shown` at a time, so that
// `current` is in view, scrolled from `first` as little as that needs and never past the end.
int FirstToShow(int first, int current, int shown, int count);
