// What the class grid must show of the open class at 80 x 25, worked out from the record by the
// grading code and the grid's layout, for the tests that drive the whole program and check it
// after every step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "grade_sheet_check.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "grid/class_grid_view.h"
#include "grid/class_grid_window.h"
#include "terminal/headless_terminal.h"

// A mean as the grid's means row shows it: the mean of the statistics, to the nearest tenth,
// then that to the nearest whole, halves up at each step (the values are never negative).
inline int ShownMean(int sum, int count) {
  const int tenths = (sum * 20 / count + 1) / 2;
  return (tenths + 5) / 10;
}

// What the class grid at 80 x 23 shows otherwise than the open class gives it, empty when it
// shows all of it right: the frozen names from column 2, the assignments five wide from
// column 33, the students from row 5, and the means on row 22.
inline std::string ClassGridFault(const TGradeApp& app, const THeadlessTerminal& terminal) {
  const TOpenClass& open = app.OpenClass();
  const TClassRecord& record = open.ClassRec;
  const TTermRecord& term = open.Term();
  const TClassGridView& grid = app.ClassGrid()->Grid();
  if (terminal.RowText(1).find(" " + GradeSheetTitle(record, open.CurrentTerm) + " ") ==
      std::string::npos) {
    return "the grid's title";
  }
  const int students = record.NumStudents;
  const int assignments = term.NumAssignments;
  if (grid.Student() != (students == 0 ? 0 : std::clamp<int>(grid.Student(), 1, students)) ||
      grid.Assignment() !=
          (assignments == 0 ? 0 : std::clamp<int>(grid.Assignment(), 1, assignments))) {
    return "the grid's current cell";
  }
  const int top = grid.TopStudent();
  const int left = grid.LeftAssignment();
  if ((students > 0 && (grid.Student() <= top || grid.Student() > top + 17)) ||
      (assignments > 0 && (grid.Assignment() <= left || grid.Assignment() > left + 9))) {
    return "the grid's current cell out of view";
  }
  // A note, as of an undo, stands in the message line until the next one; else the name of the
  // current assignment.
  const std::string name = !grid.Message().empty()  ? grid.Message()
                           : grid.Assignment() == 0 ? ""
                                                    : term.Assignment(grid.Assignment()).Name.Str();
  std::vector<int16_t> percents;
  for (int16_t s = 1; s <= students; ++s) {
    percents.push_back(TermPercent(record, open.CurrentTerm, s));
  }
  if (terminal.RowText(2).substr(2, 76) != InColumn(name, 76)) return "the grid's message line";
  for (int row = 0; row < 17; ++row) {
    const int16_t s = static_cast<int16_t>(top + row + 1);
    const std::string line = terminal.RowText(5 + row);
    const std::string student =
        s <= students ? StudentLine(open, s, percents[static_cast<size_t>(s - 1)]) : "";
    if (line.substr(2, 29) != InColumn(student, 29)) {
      return "the grid's line of student " + std::to_string(s);
    }
    for (int column = 0; column < 9; ++column) {
      const int16_t a = static_cast<int16_t>(left + column + 1);
      if (s == grid.Student() && a == grid.Assignment() && grid.Entering()) continue;
      // A score of the storm's has at most three digits.
      char cell[16] = "     ";
      if (s <= students && a <= assignments) {
        const int16_t score = term.Score(s, a);
        if (score == NoScore) {
          std::snprintf(cell, sizeof cell, "  -- ");
        } else {
          std::snprintf(cell, sizeof cell, " %3d ", score);
        }
      }
      if (line.compare(33 + 5 * static_cast<size_t>(column), 5, cell, 5) != 0) {
        return "the grid's score of student " + std::to_string(s) + " on " + std::to_string(a);
      }
    }
  }
  int graded = 0;
  int percentSum = 0;
  for (const int16_t percent : percents) {
    if (percent == NoGrade) continue;
    ++graded;
    percentSum += percent;
  }
  std::string means =
      InColumn(PadBlanks("Class mean", 21) +
                   (graded == 0 ? " --" : Field(ShownMean(percentSum, graded), 3) + "%"),
               29);
  means += " \xB3";
  for (int column = 0; column < 9; ++column) {
    const int16_t a = static_cast<int16_t>(left + column + 1);
    std::string cell(5, ' ');
    if (a <= assignments) {
      // The mean of the scores entered, as a share of the points possible but for a bonus.
      int count = 0;
      int sum = 0;
      for (int16_t s = 1; s <= students; ++s) {
        if (term.Score(s, a) == NoScore) continue;
        ++count;
        sum += term.Score(s, a);
      }
      const int points = term.Assignment(a).PointsPossible;
      if (count == 0) {
        cell = "  -- ";
      } else if (points == 0) {
        cell = " " + Field(ShownMean(sum, count), 3) + " ";
      } else {
        const int percent = ShownMean(sum * 100, count * points);
        cell = percent > 999 ? ">999%" : " " + Field(percent, 3) + "%";
      }
    }
    means += cell;
  }
  if (terminal.RowText(22).substr(2, means.size()) != means) return "the grid's means";
  return "";
}
