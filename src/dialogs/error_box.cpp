/*
 * Sizes a modal message box from the length of its one line of text.
 */
#include "dialogs/error_box.h"

#include <memory>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "ui/button.h"
#include "ui/static_text.h"

void ShowErrorBox(std::string_view text) {
  const int len = static_cast<int>(text.size());
  // Three columns stay free on each side: 20 characters make a box 26 wide.
  const int width = len + 6;
  auto box = CentredDialog(width, 8, "", hcErrorBox);
  box->Insert(std::make_unique<TStaticText>(TRect(3, 2, len + 3, 3), text));
  box->Insert(
      std::make_unique<TButton>(TRect(width / 2 - 5, 4, width / 2 + 5, 6), "OK", cmOK, bfDefault));
  RunModal(*box);
}
