// The gradebook's application: the framework's application with the program's palettes, its
// menu bar and its hint status line, and the start-up that leads to the desktop.
#pragma once

#include <cstdint>
#include <string_view>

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
  // chosen palette, the class commands disabled while no class is open, and the sign-on box.
  // A class to work on is asked for after the sign-on box.
  void StartUp();

  TPalette GetPalette() const override;
};
