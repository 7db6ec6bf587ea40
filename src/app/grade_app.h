// The gradebook's application: the framework's application with the program's palettes, its
// menu bar and its hint status line, the start-up that leads to a class, and the dispatcher that
// carries out every command of the menus, hot keys and status keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/screen_host.h"
#include "ui/application.h"

// The palette a command-line word picks: "COLOR", "BW" or "MONO" in any case; any other word,
// the empty one included, keeps `videoPalette`, the one the terminal gave.
uint16_t PaletteForWord(std::string_view word, uint16_t videoPalette);

class TGradeApp : public TApplication {
 public:
  // Brings up the desktop, the status line and the menu bar, and takes the palette of `word`,
  // the first command-line argument (empty when there is none).
  TGradeApp(TTerminal& terminal, std::string_view word);

  // The steps of start-up that need the finished application: the whole screen drawn in the
  // chosen palette, the class commands disabled while no class is open, the sign-on box, and
  // the Open Class dialog.
  void StartUp();

  // Serves help wherever F1 is pressed, also in dialogs: they all fetch their events here.
  void GetEvent(TEvent& event) override;
  // Asks about unsaved changes before quitting, carries out the gradebook's commands, and
  // brings the grade sheet up to date after every one.
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

 protected:
  std::string ProgramName() const override;

 private:
  void RunCommand(uint16_t command);

  TScreenHost host_;
};
