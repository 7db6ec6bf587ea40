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

// The score pane's columns are this wide, its divider included, whatever the window's size.
constexpr int ScoreColumnWidth = 37;

// Where the score pane stands in a window of `size`: from row 6 down to the empty row above the
// bottom frame, as many whole columns wide as fit between the frame and the scroll bar's arrows.
TRect ScorePaneBounds(TPoint size) {
  const int columns = std::max((size.x - 6) / ScoreColumnWidth, 1);
  return {3, 6, 3 + ScoreColumnWidth * columns - 1, std::max(size.y - 2, 7)};
}

}  // namespace

TGradeSheetWindow::TGradeSheetWindow(const TRect& bounds, TOpenClass& open)
    : TWindow(TRect(0, 0, 80, 23), GradeSheetTitle(open.ClassRec, open.CurrentTerm), wnNoNumber),
      open_(open) {
  // The one window stays where it is, filling the desktop: it cannot be moved, resized, zoomed
  // or closed by the teacher.
  Flags = 0;
  GrowMode = gmFill;
  auto* studentBar = Insert(std::make_unique<TScrollBar>(TRect(1, 4, 79, 5)));
  studentBar->GrowMode = gmRightEdge;
  studentPane_ =
      Insert(std::make_unique<TStudentPane>(TRect(3, 2, 34, 3), studentBar, *this, open));
  // The score pane's position bar lies on the bottom line of the frame.
  auto* scoreBar = Insert(std::make_unique<TScrollBar>(TRect(1, 22, 79, 23)));
  scoreBar->GrowMode = gmTopEdge | gmRightEdge | gmBottomEdge;
  scorePane_ = Insert(std::make_unique<TScorePane>(ScorePaneBounds(Size), scoreBar, *this, open));
  messageLine_ = Insert(std::make_unique<TMessageLine>(MessageLineBounds(Size.x)));
  messageLine_->GrowMode = gmRightEdge;
  studentPane_->SetRange(open.ClassRec.NumStudents);
  scorePane_->SetRange(open.Term().NumAssignments);
  studentPane_->Select();
  ChangeBounds(bounds);
}

// The score pane is laid out from the window's size rather than grown with it, since its width
// is a whole number of columns and would otherwise drift from one size to the next.
void TGradeSheetWindow::ChangeBounds(const TRect& bounds) {
  TWindow::ChangeBounds(bounds);
  const TRect scores = ScorePaneBounds(Size);
  scorePane_->ChangeBounds(scores);
  scorePane_->SetNumCols((scores.b.x - scores.a.x + 1) / ScoreColumnWidth);
}

void TGradeSheetWindow::Retitle() {
  SetTitle(GradeSheetTitle(open_.ClassRec, open_.CurrentTerm));
}

void TGradeSheetWindow::SetMessage(std::string_view text) {
  const bool wasNote = messageLine_->GetBounds() != MessageLineBounds(Size.x);
  messageLine_->ChangeBounds(MessageLineBounds(Size.x));
  messageLine_->Text = std::string(text.substr(0, MaxMessage));
  // A note that was wider leaves its ends to the window to draw again.
  if (wasNote) {
    DrawView();
  } else {
    messageLine_->DrawView();
  }
  TApplication::Instance()->Update();
}

void TGradeSheetWindow::ShowNote(std::string_view text) {
  if (NoteBoundsFor(text, Size.x) == MessageLineBounds(Size.x)) return SetMessage(text);
  messageLine_->ChangeBounds(NoteBounds(Size.x));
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
