// The grade sheet: the open class's current term, one student at a time. The application builds
// it when a class is loaded or made and destroys it before the class is replaced.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/open_class.h"
#include "ui/window.h"

class TMessageLine;
class TScorePane;
class TStudentPane;

class TGradeSheetWindow : public TWindow {
 public:
  // Fills the desktop with the class's title and its panes, which it wires to each other; the
  // student pane has the focus.
  explicit TGradeSheetWindow(TOpenClass& open);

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
  // Shows where a change was taken back or made again, with a note of it in the message line:
  // the student and the assignment highlighted (0 leaves a highlight where it is, a number past
  // the last goes to the last), and the focus on the pane of the place.
  void ShowChange(int16_t student, int16_t assignment, std::string_view note);

 private:
  const TOpenClass& open_;
  TStudentPane* studentPane_;
  TScorePane* scorePane_;
  TMessageLine* messageLine_;
};
