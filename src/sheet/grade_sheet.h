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

// Where the message line stands in a window `width` wide, and where a note too long for it
// stands: the row's free part from the student pane's end to the frame.
inline TRect MessageLineBounds(int width) {
  return {40, 2, width - 4, 3};
}
inline TRect NoteBounds(int width) {
  return {35, 2, width - 1, 3};
}
// The characters a note can show there: the line keeps a blank before its text.
inline int NoteRoom(int width) {
  return NoteBounds(width).Width() - 1;
}
// Where a note stands: in the message line when it fits there, else on the row's free part.
inline TRect NoteBoundsFor(std::string_view text, int width) {
  const TRect line = MessageLineBounds(width);
  return static_cast<int>(text.size()) < line.Width() ? line : NoteBounds(width);
}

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
  // The same for the words after a failure, which may be longer: a text the line cannot hold
  // takes the free rest of its row, to the left and right of it, until the next message.
  void ShowNote(std::string_view text);
  // Brings both panes to the class's counts (keeping each highlight that is still in range) and
  // redraws the whole window.
  void Refresh();
  // Shows where a change was taken back or made again, with a note of it in the message line:
  // the student and the assignment highlighted (0 leaves a highlight where it is, a number past
  // the last goes to the last), and the focus on the pane of the place.
  void ShowChange(int16_t student, int16_t assignment, std::string_view note);

  // A larger window gives the score pane every row more and a column more of assignments for
  // each 37 columns more; the other panes keep their rows.
  void ChangeBounds(const TRect& bounds) override;

 private:
  const TOpenClass& open_;
  TStudentPane* studentPane_;
  TScorePane* scorePane_;
  TMessageLine* messageLine_;
};
