// What the grade sheet must show of the open class, worked out from the record by the grading
// code and the grade sheet's layout, for the tests that drive the whole program and check it
// after every step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/grade_app.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "sheet/grade_sheet.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "terminal/headless_terminal.h"

// The texts of the grade sheet's lines, as the grade sheet's layout places what the grading
// code computes; the class grid shows the same student line.
inline std::string StudentLine(const TOpenClass& open, int16_t s, int16_t percent) {
  return PadBlanks(open.ClassRec.StudentName(s).View(), 21) +
         (percent == NoGrade ? " --   " : Field(percent, 3) + "%  ") +
         std::string(LetterGrade(open.ClassRec, percent));
}

inline std::string ScoreLine(const TOpenClass& open, int16_t s, int16_t a) {
  const TTermRecord& term = open.Term();
  const TAssignmentRec& assignment = term.Assignment(a);
  const int16_t score = s <= open.ClassRec.NumStudents ? term.Score(s, a) : NoScore;
  std::string line = PadBlanks(assignment.Name.View(), 21);
  line += score == NoScore ? "   " : Field(score, 3);
  line += assignment.PointsPossible == 0 ? " bonus" : "/" + Field(assignment.PointsPossible, 3);
  if (score != NoScore && assignment.PointsPossible != 0) {
    line += Field(static_cast<int32_t>(score) * 100 / assignment.PointsPossible, 5) + "%";
  }
  return line;
}

// A line of a list's column: its text cut to the column and filled out with blanks.
inline std::string InColumn(const std::string& text, size_t width) {
  return text.substr(0, width) + std::string(width - std::min(width, text.size()), ' ');
}

// What the grade sheet on the terminal's screen shows otherwise than the open class gives it:
// its counts, its title, the highlighted student's line and every score line shown; empty when
// it shows all of them right.
inline std::string GradeSheetFault(const TGradeApp& app, const THeadlessTerminal& term) {
  const TOpenClass& open = app.OpenClass();
  const TClassRecord& record = open.ClassRec;
  const TGradeSheetWindow* sheet = app.GradeSheet();
  if (sheet == nullptr) return open.ClassOpen ? "a class without a grade sheet" : "";
  const TStudentPane& students = sheet->StudentPane();
  const TScorePane& scores = sheet->ScorePane();
  if (students.Range() != record.NumStudents) return "the student pane's count";
  if (scores.Range() != open.Term().NumAssignments) return "the score count";
  if (term.RowText(1).find(" " + GradeSheetTitle(record, open.CurrentTerm) + " ") ==
      std::string::npos) {
    return "the title";
  }
  const int16_t s = static_cast<int16_t>(students.Focused() + 1);
  const std::string student =
      record.NumStudents == 0 ? "" : StudentLine(open, s, TermPercent(record, open.CurrentTerm, s));
  if (term.RowText(3).substr(4, 30) != InColumn(student, 30)) return "the student line";
  // Two columns of fifteen rows from the first item shown, each 37 wide with its text from
  // the second position.
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 15; ++row) {
      const int item = scores.TopItem() + column * 15 + row;
      const std::string expected =
          item < scores.Range() ? ScoreLine(open, s, static_cast<int16_t>(item + 1)) : "";
      if (term.RowText(7 + row).substr(4 + column * 37, 35) != InColumn(expected, 35)) {
        return "the score line of item " + std::to_string(item);
      }
    }
  }
  return "";
}
