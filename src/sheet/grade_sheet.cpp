#include "sheet/grade_sheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "grading/term_names.h"
#include "sheet/message_line.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "ui/application.h"
#include "ui/scroll_bar.h"

namespace {

constexpr size_t MaxMessage = 255;

}  // namespace

TGradeSheetWindow::TGradeSheetWindow(TOpenClass& open)
    : TWindow(TRect(0, 0, 80, 23), GradeSheetTitle(open.ClassRec, open.CurrentTerm), wnNoNumber),
      open_(open) {
  // The one window stays where it is: it cannot be moved, resized, zoomed or closed.
  Flags = 0;
  auto* studentBar = Insert(std::make_unique<TScrollBar>(TRect(1, 4, 79, 5)));
  studentPane_ =
      Insert(std::make_unique<TStudentPane>(TRect(3, 2, 34, 3), studentBar, *this, open));
  // The score pane's position bar lies on the bottom line of the frame.
  auto* scoreBar = Insert(std::make_unique<TScrollBar>(TRect(1, 22, 79, 23)));
  scorePane_ = Insert(std::make_unique<TScorePane>(TRect(3, 6, 76, 21), scoreBar, *this, open));
  messageLine_ = Insert(std::make_unique<TMessageLine>(TRect(40, 2, 76, 3)));
  studentPane_->SetRange(open.ClassRec.NumStudents);
  scorePane_->SetRange(open.Term().NumAssignments);
  studentPane_->Select();
}

void TGradeSheetWindow::Retitle() {
  SetTitle(GradeSheetTitle(open_.ClassRec, open_.CurrentTerm));
}

void TGradeSheetWindow::SetMessage(std::string_view text) {
  messageLine_->Text = std::string(text.substr(0, MaxMessage));
  messageLine_->DrawView();
  TApplication::Instance()->Update();
}

void TGradeSheetWindow::Refresh() {
  studentPane_->SetRange(open_.ClassRec.NumStudents);
  scorePane_->SetRange(open_.Term().NumAssignments);
  DrawView();
}

void TGradeSheetWindow::ShowChange(int16_t student, int16_t assignment, std::string_view note) {
  const int students = open_.ClassRec.NumStudents;
  const int assignments = open_.Term().NumAssignments;
  studentPane_->SetRange(students);
  scorePane_->SetRange(assignments);
  if (student > 0 && students > 0) studentPane_->FocusItem(std::min<int>(student, students) - 1);
  if (assignment > 0 && assignments > 0) {
    scorePane_->FocusItem(std::min<int>(assignment, assignments) - 1);
    scorePane_->Select();
  } else if (student > 0 || assignments == 0) {
    // A term without assignments leaves the score pane nothing to show.
    studentPane_->Select();
  }
  messageLine_->Text = std::string(note.substr(0, MaxMessage));
  DrawView();
}
