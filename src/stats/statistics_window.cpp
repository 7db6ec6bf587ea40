#include "stats/statistics_window.h"

#include <memory>
#include <string>

#include "grading/term_names.h"
#include "stats/statistics_view.h"
#include "ui/scroll_bar.h"

namespace {

// The blue window's eight entries, then the application's entries of a bar's filled part and
// of its rest.
constexpr char CStatisticsWindow[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x4B\x4C";

std::string TitleOf(const TOpenClass& open) {
  return "Statistics: " + GradeSheetTitle(open.ClassRec, open.CurrentTerm);
}

TRect BarBounds(TPoint size) {
  return {size.x - 1, 1, size.x, size.y - 1};
}

TRect ViewBounds(TPoint size) {
  return {1, 1, size.x - 1, size.y - 1};
}

}  // namespace

TStatisticsWindow::TStatisticsWindow(const TRect& bounds, const TOpenClass& open)
    : TWindow(bounds, TitleOf(open), wnNoNumber), open_(open) {
  // It stays where the grade sheet is; Esc, which the application hears, takes it away.
  Flags = 0;
  GrowMode = gmFill;
  bar_ = Insert(std::make_unique<TScrollBar>(BarBounds(Size)));
  view_ = Insert(std::make_unique<TStatisticsView>(ViewBounds(Size), bar_, open));
  view_->Select();
}

TPalette TStatisticsWindow::GetPalette() const {
  return {CStatisticsWindow, sizeof CStatisticsWindow - 1};
}

void TStatisticsWindow::ChangeBounds(const TRect& bounds) {
  TWindow::ChangeBounds(bounds);
  bar_->ChangeBounds(BarBounds(Size));
  view_->ChangeBounds(ViewBounds(Size));
}

void TStatisticsWindow::Retitle() {
  SetTitle(TitleOf(open_));
}

void TStatisticsWindow::Refresh() {
  view_->Refresh();
  DrawView();
}
