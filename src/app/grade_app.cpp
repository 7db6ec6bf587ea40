#include "app/grade_app.h"

#include "app/command_enabling.h"
#include "app/grade_palettes.h"
#include "app/hint_status_line.h"
#include "app/menus.h"
#include "app/sign_on.h"
#include "commands/gradebook_commands.h"
#include "ui/palette.h"

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

uint16_t PaletteForWord(std::string_view word, uint16_t videoPalette) {
  const std::string upper = UpperCase(word);
  if (upper == "COLOR") return apColor;
  if (upper == "BW") return apBlackWhite;
  if (upper == "MONO") return apMonochrome;
  return videoPalette;
}

TGradeApp::TGradeApp(TTerminal& terminal, std::string_view word) : TApplication(terminal) {
  SetStatusLine(InitStatusLine());
  SetMenuBar(InitMenuBar());
  // Only the colours change: shadows and list markers stay as the real video mode set them.
  AppPalette = PaletteForWord(word, AppPalette);
}

void TGradeApp::StartUp() {
  DrawView();
  DisableClassCommands();
  ShowSignOn();
}

TPalette TGradeApp::GetPalette() const {
  return GradePalettes[AppPalette < GradePalettes.size() ? AppPalette : apColor];
}
