/*
 * Puts up a modal Yes/No/Cancel box about unsaved changes and turns the answer into one bool for
 * the caller: true to stop, false to go on. A Yes runs the save first, so its outcome decides the
 * result.
 */
#include "workflow/save_warning.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "ui/button.h"
#include "ui/static_text.h"
#include "workflow/keep_changes.h"

namespace {

uint16_t RunWarning(std::string_view className) {
  auto dialog = CentredDialog(50, 10, "Warning!", hcSaveWarning);
  dialog->Insert(std::make_unique<TStaticText>(
      TRect(2, 2, 48, 4), CentredLines(std::string(className) + " has been changed!!",
                                       "Do you want to save it before continuing?")));
  // Inserted right to left, so the focus starts on Yes.
  dialog->Insert(std::make_unique<TButton>(TRect(35, 6, 45, 8), "Cancel", cmCancel, bfNormal));
  dialog->Insert(std::make_unique<TButton>(TRect(20, 6, 30, 8), "~N~o", cmNo, bfNormal));
  dialog->Insert(std::make_unique<TButton>(TRect(5, 6, 15, 8), "~Y~es", cmYes, bfDefault));
  return RunModal(*dialog);
}

}  // namespace

bool AskSaveChanges(TClassHost& host, TOpenClass& open) {
  if (!open.ClassOpen || !open.ClassChanged) return false;
  switch (RunWarning(open.ClassRec.ClassName.View())) {
    case cmYes:
      // Done() is negated because a finished save lets the caller go on.
      return !SaveClassOrKeepChanges(host, open).Done();
    case cmNo:
      return false;
    // Cancel lands here with any other result, so only a plain No drops the changes.
    default:
      return true;
  }
}
