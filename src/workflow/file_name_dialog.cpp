#include "workflow/file_name_dialog.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/validated_input_lines.h"
#include "ui/button.h"
#include "ui/static_text.h"

std::string AskFileName(std::string_view className) {
  auto dialog = CentredDialog(40, 13, "Filename", hcFileName);
  dialog->Insert(std::make_unique<TStaticText>(
      TRect(5, 2, 35, 4),
      CentredLines("Save " + std::string(className), "under what MS/DOS filename?")));
  auto* name = dialog->Insert(std::make_unique<TFileNameInputLine>(TRect(5, 6, 35, 7), 8));
  InsertCaptionAbove(*dialog, *name, "Filename");
  // No Cancel button: the field refuses Esc, so the dialog ends with a name or an empty OK.
  dialog->Insert(std::make_unique<TButton>(TRect(15, 9, 25, 11), "OK", cmOK, bfDefault));
  name->Select();
  if (RunModal(*dialog) == cmCancel) return {};
  return name->Text();
}
