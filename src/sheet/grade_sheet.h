// The one window of the program: the open class's current term, one student at a time. It exists
// while a class is open; the operations below find it themselves and do nothing without it.
#pragma once

#include <string_view>

#include "ui/window.h"

class TMessageLine;
class TScorePane;
class TStudentPane;

class TGradeSheetWindow : public TWindow {
 public:
  // Fills the desktop with the class's title and its panes; the student pane has the focus.
  TGradeSheetWindow();
  ~TGradeSheetWindow() override;

  TStudentPane& StudentPane() const { return *studentPane_; }
  TScorePane& ScorePane() const { return *scorePane_; }
  TMessageLine& MessageLine() const { return *messageLine_; }

 private:
  TStudentPane* studentPane_;
  TScorePane* scorePane_;
  TMessageLine* messageLine_;
};

// The open window, or nullptr while no class is open.
TGradeSheetWindow* GradeSheet();

// Builds the window for the open class and puts it on the desktop, where it becomes active.
void OpenGradeSheet();
// Closes and destroys the window with all its panes, if there is one.
void CloseGradeSheet();
// Gives the window the title of the class and its current term.
void RetitleGradeSheet();
// Moves the score pane's highlight to the first assignment.
void FocusFirstScore();
// Shows a text in the message line at once; empty clears it.
void SetSheetMessage(std::string_view text);
// Brings both panes to the class's counts (keeping each highlight that is still in range) and
// redraws the whole window.
void RefreshGradeSheet();
