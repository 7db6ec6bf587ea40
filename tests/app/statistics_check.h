// What the statistics window must show of the open class at 80 x 25, worked out from the record
// by the term's statistics, for the tests that drive the whole program and check it after every
// step.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "grading/term_names.h"
#include "reports/term_statistics.h"
#include "stats/statistics_view.h"
#include "stats/statistics_window.h"
#include "support/screen_text.h"
#include "terminal/headless_terminal.h"

// The words of the first line shown that the figures of its assignment, or of the term
// percentages, should be: name, points, scores, missing, then the figures there are.
inline std::vector<std::string> FigureWords(const std::string& name, const std::string& points,
                                            const TFigures& figures) {
  std::vector<std::string> words;
  std::istringstream in(name + " " + points);
  for (std::string word; in >> word;) words.push_back(word);
  words.push_back(std::to_string(figures.Count));
  words.push_back(std::to_string(figures.Missing));
  if (figures.Count > 0) {
    for (const std::string& figure :
         {TenthsText(figures.MeanTenths), TenthsText(figures.MedianTenths),
          std::to_string(figures.Lowest), std::to_string(figures.Highest)}) {
      words.push_back(figure);
    }
  }
  return words;
}

// What the statistics window at 80 x 23 shows otherwise than the open class gives it, empty
// when the title and the first line shown are right: the lines from row 3, the table 71 wide.
inline std::string StatisticsFault(const TGradeApp& app, const THeadlessTerminal& terminal) {
  const TOpenClass& open = app.OpenClass();
  const TClassRecord& record = open.ClassRec;
  const TStatisticsView& view = app.Statistics()->View();
  if (terminal.RowText(1).find(" Statistics: " + GradeSheetTitle(record, open.CurrentTerm) + " ") ==
      std::string::npos) {
    return "the statistics' title";
  }
  const int top = view.TopLine();
  if (top < 0 || top > std::max(view.Lines() - 20, 0)) return "the statistics scrolled too far";
  std::vector<std::string> shown;
  std::istringstream in(CellsText(terminal.Screen(), 1, 3, 71));
  for (std::string word; in >> word;) shown.push_back(word);
  const int assignments = open.Term().NumAssignments;
  std::vector<std::string> expected;
  if (top < assignments) {
    const auto a = static_cast<int16_t>(top + 1);
    const TAssignmentRec& entry = open.Term().Assignment(a);
    const TAssignmentStatistics figures = AssignmentStatistics(record, open.CurrentTerm, a);
    expected = FigureWords(
        CodePageGlyphsToUtf8(entry.Name.View()),
        entry.PointsPossible > 0 ? std::to_string(entry.PointsPossible) : std::string("bonus"),
        figures.Scores);
    if (figures.MeanPercentTenths) expected.push_back(TenthsText(*figures.MeanPercentTenths) + "%");
  } else if (top == assignments) {
    expected =
        FigureWords("Term percentage", "", TermStatistics(record, open.CurrentTerm).Percentages);
  } else {
    return "";
  }
  return shown == expected ? "" : "the statistics' line " + std::to_string(top + 1);
}
