// The statistics window: how the open class's current term went, over the grade sheet or the
// class grid, which it leaves as they were. It fills the desktop as they do, follows the term
// and every change of the class, and scrolls its lines with the bar on its right.
#pragma once

#include "data/open_class.h"
#include "ui/window.h"

class TScrollBar;
class TStatisticsView;

class TStatisticsWindow : public TWindow {
 public:
  TStatisticsWindow(const TRect& bounds, const TOpenClass& open);

  TStatisticsView& View() const { return *view_; }

  // The window's eight colours, then the two of the bars.
  TPalette GetPalette() const override;
  void ChangeBounds(const TRect& bounds) override;

  // Gives the window the title of the class and its current term.
  void Retitle();
  // Works the figures out again and redraws them.
  void Refresh();

 private:
  const TOpenClass& open_;
  TScrollBar* bar_;
  TStatisticsView* view_;
};
