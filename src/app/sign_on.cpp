/*
 * Builds the start-up box afresh on each call and runs it until it is closed.
 */
#include "app/sign_on.h"

#include <memory>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/static_text.h"

void ShowSignOn() {
  std::unique_ptr<TDialog> box = CentredDialog(60, 20, "", hcGettingStarted);
  // The \x03 before the sentence is a literal of its own because a hex escape takes in every hex
  // digit that follows: joined to the A it would be read as \x03A.
  box->Insert(
      std::make_unique<TStaticText>(TRect(2, 3, 58, 13),
                                    "\x03Tallyra\r\r\x03Version 1.1\r\r\r"
                                    "\x03"
                                    "A gradebook for a teacher: students, assignments and\r"
                                    "\x03scores of one class, its grades for every term and the\r"
                                    "\x03school year, and the reports to print."));
  box->Insert(std::make_unique<TButton>(TRect(25, 15, 35, 17), "O~K~", cmOK, bfDefault));
  RunModal(*box);
}
