/*
 * Builds a modal box ten rows high from two lines of text and two buttons, and reduces the command
 * that closed it to a bool.
 */
#include "dialogs/yes_no_question.h"

#include <memory>

#include "dialogs/modal_dialog.h"
#include "ui/button.h"
#include "ui/static_text.h"

bool AskYesNo(int width, uint16_t helpCtx, std::string_view firstLine, std::string_view secondLine,
              int yesLeft, int noLeft) {
  auto dialog = CentredDialog(width, 10, "", helpCtx);
  dialog->Insert(std::make_unique<TStaticText>(TRect(2, 2, width - 2, 4),
                                               CentredLines(firstLine, secondLine)));
  dialog->Insert(
      std::make_unique<TButton>(TRect(yesLeft, 6, yesLeft + 10, 8), "~Y~es", cmYes, bfNormal));
  // Inserted last, No starts with the focus.
  dialog->Insert(
      std::make_unique<TButton>(TRect(noLeft, 6, noLeft + 10, 8), "~N~o", cmNo, bfDefault));
  // Whatever else closes the box, such as a cancel, counts as No.
  return RunModal(*dialog) == cmYes;
}
