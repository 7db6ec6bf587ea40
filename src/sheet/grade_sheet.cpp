#include "sheet/grade_sheet.h"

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
  messageLine_ = Insert(std::make_unique<TMessageLine>(MessageLineBounds()));
  studentPane_->SetRange(open.ClassRec.NumStudents);
  scorePane_->SetRange(open.Term().NumAssignments);
  studentPane_->Select();
}

void TGradeSheetWindow::Retitle() {
  SetTitle(GradeSheetTitle(open_.ClassRec, open_.CurrentTerm));
}

void TGradeSheetWindow::SetMessage(std::string_view text) {
  const bool wasNote = messageLine_->GetBounds() != MessageLineBounds();
  messageLine_->ChangeBounds(MessageLineBounds());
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
  if (NoteBoundsFor(text) == MessageLineBounds()) return SetMessage(text);
  messageLine_->ChangeBounds(NoteBounds());
  messageLine_->Text = std::string(text.substr(0, MaxMessage));
  messageLine_->DrawView();
  TApplication::Instance()->Update();
}

void TGradeSheetWindow::Refresh() {
  studentPane_->SetRange(open_.ClassRec.NumStudents);
  scorePane_->SetRange(open_.Term().NumAssignments);
  DrawView();
}
