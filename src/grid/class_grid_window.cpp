/*
 * Frames the class grid, with the student bar on the right edge and the assignment bar on the
 * bottom one. The constructor and ChangeBounds place these parts with the same three functions of
 * the window's size, so both give one layout. The current cell is kept by the grid alone;
 * SetMessage, Refresh and ShowChange pass their work to it and then bring the screen up to date.
 */
#include "grid/class_grid_window.h"

#include <algorithm>
#include <memory>

#include "grading/term_names.h"
#include "grid/class_grid_view.h"
#include "ui/application.h"
#include "ui/scroll_bar.h"

namespace {

// The blue window's eight entries, then the application's entries of the grid's marks: a score
// above the points possible, a changed score, and both.
constexpr char CClassGridWindow[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x48\x49\x4A";

TRect StudentBarBounds(TPoint size) {
  return {size.x - 1, 1, size.x, size.y - 1};
}

TRect AssignmentBarBounds(TPoint size) {
  return {1, size.y - 1, size.x - 1, size.y};
}

TRect GridBounds(TPoint size) {
  return {1, 1, size.x - 1, size.y - 1};
}

}  // namespace

TClassGridWindow::TClassGridWindow(const TRect& bounds, TOpenClass& open, int16_t s, int16_t a)
    : TWindow(bounds, GradeSheetTitle(open.ClassRec, open.CurrentTerm), wnNoNumber), open_(open) {
  // Like the grade sheet, it stays where it is: the teacher cannot move, resize or close it.
  Flags = 0;
  GrowMode = gmFill;
  studentBar_ = Insert(std::make_unique<TScrollBar>(StudentBarBounds(Size)));
  assignmentBar_ = Insert(std::make_unique<TScrollBar>(AssignmentBarBounds(Size)));
  // The grid is handed both bars, so they have to exist before it.
  grid_ = Insert(
      std::make_unique<TClassGridView>(GridBounds(Size), studentBar_, assignmentBar_, open, s, a));
  grid_->Select();
}

TPalette TClassGridWindow::GetPalette() const {
  // The string's closing zero is no colour: 12 bytes give 11 entries.
  return {CClassGridWindow, sizeof CClassGridWindow - 1};
}

void TClassGridWindow::ChangeBounds(const TRect& bounds) {
  // First, because the bounds below are worked out from the Size this leaves.
  TWindow::ChangeBounds(bounds);
  studentBar_->ChangeBounds(StudentBarBounds(Size));
  assignmentBar_->ChangeBounds(AssignmentBarBounds(Size));
  grid_->ChangeBounds(GridBounds(Size));
}

void TClassGridWindow::Retitle() {
  SetTitle(GradeSheetTitle(open_.ClassRec, open_.CurrentTerm));
}

void TClassGridWindow::SetMessage(std::string_view text) {
  grid_->SetMessage(text);
  TApplication::Instance()->Update();
}

void TClassGridWindow::Refresh() {
  grid_->Refresh();
  DrawView();
}

void TClassGridWindow::ShowChange(int16_t student, int16_t assignment, std::string_view note) {
  // Brought within the class's counts before its cell is read below. With 25 students, student 30
  // becomes 25, and assignment 0 keeps the current column.
  grid_->Refresh();
  const int s = student > 0 ? std::min<int>(student, open_.ClassRec.NumStudents) : grid_->Student();
  const int a =
      assignment > 0 ? std::min<int>(assignment, open_.Term().NumAssignments) : grid_->Assignment();
  grid_->MoveTo(s, a);
  grid_->SetMessage(note);
  DrawView();
}
