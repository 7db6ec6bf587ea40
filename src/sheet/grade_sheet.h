// The grade sheet: the open class's current term, one student at a time. The application builds
// it when a class is loaded or made and destroys it before the class is replaced.
#pragma once

#include <string_view>

#include "data/open_class.h"
#include "ui/window.h"

class TMessageLine;
class TScorePane;
class TStudentPane;

class TGradeSheetWindow : public TWindow {
 public:
  // Fills the desktop of `bounds` with the class's title and its panes, which it wires to each
  // other, and follows the desktop's size; the student pane has the focus.
  TGradeSheetWindow(const TRect& bounds, TOpenClass& open);

  TStudentPane& StudentPane() const { return *studentPane_; }
  TScorePane& ScorePane() const { return *scorePane_; }
  TMessageLine& MessageLine() const { return *messageLine_; }

  // Gives the window the title of the class and its current term.
  void Retitle();
  // Shows a text in the message line at once, also while a step holds up the event loop; empty
  // clears it.
  void SetMessage(std::string_view text);
  // Brings both panes to the class's counts (keeping each highlight that is still in range) and
  // redraws the whole window.
  void Refresh();

  // A larger window gives the score pane every row more and a column more of assignments for
  // each 37 columns more; the other panes keep their rows.
  void ChangeBounds(const TRect& bounds) override;

 private:
  const TOpenClass& open_;
  TStudentPane* studentPane_;
  TScorePane* scorePane_;
  TMessageLine* messageLine_;
};
