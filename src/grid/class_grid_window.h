// The class grid window: the whole open class on one screen, students by the current term's
// assignments, beside the grade sheet as a second view of the same class. It fills the desktop
// as the grade sheet does and lays itself out from its own size.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/open_class.h"
#include "ui/window.h"

class TClassGridView;
class TScrollBar;

class TClassGridWindow : public TWindow {
 public:
  // Titled like the grade sheet, with the student and assignment bars on its frame; opens on
  // student s and assignment a (counted from 1).
  TClassGridWindow(const TRect& bounds, TOpenClass& open, int16_t s, int16_t a);

  TClassGridView& Grid() const { return *grid_; }

  // The window's eight colours, then the three of the grid's marks.
  TPalette GetPalette() const override;
  // Puts the bars on the new frame and fills what lies within it with the grid.
  void ChangeBounds(const TRect& bounds) override;

  // Gives the window the title of the class and its current term.
  void Retitle();
  // Shows a text in the message line at once, also while a step holds up the event loop; empty
  // shows the current assignment's name again.
  void SetMessage(std::string_view text);
  // Brings the grid to the class's counts and redraws it.
  void Refresh();
  // Shows where a change was taken back or made again, with a note of it in the message line:
  // student and assignment current (0 leaves the cell's row or column where it is, a number
  // past the last goes to the last).
  void ShowChange(int16_t student, int16_t assignment, std::string_view note);

 private:
  const TOpenClass& open_;
  TScrollBar* studentBar_;
  TScrollBar* assignmentBar_;
  TClassGridView* grid_;
};
