#include "workflow/replace_confirm.h"

#include <string>

#include "commands/gradebook_commands.h"
#include "dialogs/yes_no_question.h"

bool ConfirmReplace(std::string_view fileName) {
  return AskYesNo(40, hcReplaceFile, std::string(fileName) + " already exists.", "Replace it?", 8,
                  22);
}
