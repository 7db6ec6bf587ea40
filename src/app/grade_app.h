// The gradebook's application: the framework's application with the program's palettes, its
// menu bar and its hint status line, the start-up that leads to a class, and the dispatcher that
// carries out every command of the menus, hot keys and status keys. It owns the open class, the
// history of its changes and its grade sheet, and answers the gradebook's requests of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/class_host.h"
#include "data/open_class.h"
#include "history/class_history.h"
#include "ui/application.h"

class TClassGridWindow;
class TGradeSheetWindow;
class TMessageLine;
class TStatisticsWindow;

// The palette a command-line word picks: "COLOR", "BW" or "MONO" in any case; any other word,
// the empty one included, keeps `videoPalette`, the one the terminal gave.
uint16_t PaletteForWord(std::string_view word, uint16_t videoPalette);

class TGradeApp : public TApplication, public TClassHost {
 public:
  // Brings up the desktop, the status line and the menu bar, and takes the palette of `word`,
  // the first command-line argument (empty when there is none).
  TGradeApp(TTerminal& terminal, std::string_view word);

  // The steps of start-up that need the finished application: the whole screen drawn in the
  // chosen palette, the class commands disabled while no class is open, the sign-on box, and
  // the class file named on the command line, `classFile`, opened; when there is none, or it
  // does not open, the Open Class dialog.
  void StartUp(const std::string& classFile = {});

  // Serves help wherever F1 is pressed, also in dialogs: they all fetch their events here.
  void GetEvent(TEvent& event) override;
  // Asks about unsaved changes before quitting, carries out the gradebook's commands, and
  // brings the grade sheet up to date after every one. After every event undo and redo follow
  // the history, which a score entered from the grade sheet moves without a command.
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

  // F1: the help topic of whatever has the focus, from the first of `places` that holds the
  // help file. A request made while the help window is open does nothing, since its loop
  // fetches its events here too.
  void ShowHelp(const std::vector<std::string>& places);

  TOpenClass& OpenClass() { return openClass_; }
  const TOpenClass& OpenClass() const { return openClass_; }
  const TClassHistory& History() const { return history_; }
  // The grade sheet of the open class; nullptr while no class is open.
  TGradeSheetWindow* GradeSheet() const { return sheet_; }
  // The class grid while it shows in the grade sheet's place; nullptr otherwise.
  TClassGridWindow* ClassGrid() const { return grid_; }
  // The statistics window while it shows over the grade sheet or the grid; nullptr otherwise.
  TStatisticsWindow* Statistics() const { return stats_; }

  // The gradebook's requests of the screen.
  void OpenGradeSheet() override;
  void CloseGradeSheet() override;
  void DisableClassCommands() override;
  void UpdateCommands() override;
  void RetitleGradeSheet() override;
  void FocusFirstScore() override;
  void SetSheetMessage(std::string_view text) override;
  void ShowErrorBox(std::string_view text) override;
  // The words after a failure go in the grade sheet's message line, or, while no class is open,
  // at the same place on the desktop until a class is.
  void TellIOFailure(const TIOFailure& failure) override;
  std::string AskFileName(std::string_view className) override;
  bool ConfirmReplace(std::string_view fileName) override;
  bool ConfirmReplaceChanged(std::string_view fileName) override;

 protected:
  std::string ProgramName() const override;

 private:
  bool TypedScoreEntered(TEvent& event);
  void RunCommand(uint16_t command);
  // Takes the latest change back, or makes the next one again, and shows where it was made.
  void Retrace(bool redo);
  // Undo and redo enabled as the history has them, and the note of the last undo or redo gone
  // once the class changed again.
  void FollowHistory();
  // The grid in the grade sheet's place, on the sheet's highlighted student and assignment; and
  // the grade sheet back again, on the grid's.
  void ShowClassGrid();
  void ShowGradeSheet();
  // The statistics over whichever of the two shows, which hides meanwhile; and that one back.
  void ShowStatistics();
  void CloseStatistics();
  // The student and assignment highlighted in whichever view shows, counted from 1.
  int16_t HighlightedStudent() const;
  int16_t HighlightedAssignment() const;

  TClassHistory history_;
  TOpenClass openClass_;
  // The history's revision when the message line was given the note of an undo or a redo; the
  // note goes once the class changes again.
  std::optional<uint64_t> notedRevision_;
  TGradeSheetWindow* sheet_ = nullptr;
  TMessageLine* deskNote_ = nullptr;  // the words after a failure while no class is open
  // While the grid shows, the grade sheet stays, hidden, with its panes as they were.
  TClassGridWindow* grid_ = nullptr;
  TStatisticsWindow* stats_ = nullptr;
  bool helpShown_ = false;
};
