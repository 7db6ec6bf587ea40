// What the gradebook's operations ask of the screen. The application implements it; tests use a
// recording fake, so that loading, saving and the roster operations run without a screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/io_result.h"

class TClassHost {
 public:
  virtual ~TClassHost() = default;

  // Builds the grade sheet window for the open class.
  virtual void OpenGradeSheet() = 0;
  // Closes the grade sheet window, if there is one, and forgets it and its panes.
  virtual void CloseGradeSheet() = 0;
  // Disables the class commands, 112 to 143 and those of the View menu and the progress
  // report: no class is open.
  virtual void DisableClassCommands() = 0;
  // Enables and disables the class commands from the state of the open class.
  virtual void UpdateCommands() = 0;
  // Gives an existing grade sheet window the title of the class and its current term.
  virtual void RetitleGradeSheet() = 0;
  // Moves an existing score pane's highlight to its first item.
  virtual void FocusFirstScore() = 0;
  // Shows a text in the grade sheet's message line, if the window exists; empty clears it.
  virtual void SetSheetMessage(std::string_view text) = 0;
  // The one-line modal message box; returns when the teacher has closed it.
  virtual void ShowErrorBox(std::string_view text) = 0;
  // What a failed step, whose error box has just closed, was about and why: the screen names it
  // in the grade sheet's message line, a tool on its error line.
  virtual void TellIOFailure(const TIOFailure& failure) = 0;
  // The Filename dialog of a class saved for the first time: the name the teacher typed, empty
  // when none was given.
  virtual std::string AskFileName(std::string_view className) = 0;
  // Whether the teacher lets a class saved for the first time replace the file of that name.
  virtual bool ConfirmReplace(std::string_view fileName) = 0;
  // Whether the teacher lets a save replace the class file that another program has written or
  // replaced since the class was loaded from it or last saved to it.
  virtual bool ConfirmReplaceChanged(std::string_view fileName) = 0;
};
