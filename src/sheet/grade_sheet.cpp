#include "sheet/grade_sheet.h"

#include <memory>
#include <string>

#include "data/class_record.h"
#include "grading/term_names.h"
#include "sheet/message_line.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/scroll_bar.h"

namespace {

TGradeSheetWindow* openSheet = nullptr;

constexpr size_t MaxMessage = 255;

}  // namespace

TGradeSheetWindow::TGradeSheetWindow()
    : TWindow(TRect(0, 0, 80, 23), GradeSheetTitle(ClassRec, CurrentTerm), wnNoNumber) {
  // The one window stays where it is: it cannot be moved, resized, zoomed or closed.
  Flags = 0;
  auto* studentBar = Insert(std::make_unique<TScrollBar>(TRect(1, 4, 79, 5)));
  studentPane_ = Insert(std::make_unique<TStudentPane>(TRect(3, 2, 34, 3), studentBar));
  // The score pane's position bar lies on the bottom line of the frame.
  auto* scoreBar = Insert(std::make_unique<TScrollBar>(TRect(1, 22, 79, 23)));
  scorePane_ = Insert(std::make_unique<TScorePane>(TRect(3, 6, 76, 21), scoreBar, *studentPane_));
  messageLine_ = Insert(std::make_unique<TMessageLine>(TRect(40, 2, 76, 3)));
  studentPane_->SetRange(ClassRec.NumStudents);
  scorePane_->SetRange(ClassRec.Term(CurrentTerm).NumAssignments);
  studentPane_->Select();
}

TGradeSheetWindow::~TGradeSheetWindow() {
  if (openSheet == this) openSheet = nullptr;
}

TGradeSheetWindow* GradeSheet() {
  return openSheet;
}

void OpenGradeSheet() {
  CloseGradeSheet();
  openSheet = TApplication::Instance()->DeskTop()->Insert(std::make_unique<TGradeSheetWindow>());
}

void CloseGradeSheet() {
  if (openSheet == nullptr) return;
  // Taken out of the desktop, the window is destroyed here with every pane.
  TApplication::Instance()->DeskTop()->Remove(openSheet);
}

void RetitleGradeSheet() {
  if (openSheet != nullptr) openSheet->SetTitle(GradeSheetTitle(ClassRec, CurrentTerm));
}

void FocusFirstScore() {
  if (openSheet != nullptr) openSheet->ScorePane().FocusItem(0);
}

void SetSheetMessage(std::string_view text) {
  if (openSheet == nullptr) return;
  openSheet->MessageLine().Text = std::string(text.substr(0, MaxMessage));
  openSheet->MessageLine().DrawView();
  TApplication::Instance()->Update();
}

void RefreshGradeSheet() {
  if (openSheet == nullptr) return;
  openSheet->StudentPane().SetRange(ClassRec.NumStudents);
  openSheet->ScorePane().SetRange(ClassRec.Term(CurrentTerm).NumAssignments);
  openSheet->DrawView();
}
