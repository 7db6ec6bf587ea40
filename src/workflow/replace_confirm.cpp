#include "workflow/replace_confirm.h"

#include <algorithm>
#include <string>

#include "commands/gradebook_commands.h"
#include "dialogs/yes_no_question.h"

namespace {

constexpr std::string_view ChangedByAnother = " was changed by another program.";
// The widest box the desktop holds, and the room for its text inside the frame and margins.
constexpr int WidestBox = 80;
constexpr int TextMargin = 8;

}  // namespace

bool ConfirmReplace(std::string_view fileName) {
  return AskYesNo(40, hcReplaceFile, std::string(fileName) + " already exists.", "Replace it?", 8,
                  22);
}

// A class file may have a long name: the box grows with it up to the desktop's width, and a
// name longer still is cut, so the question below it stays on view.
bool ConfirmReplaceChanged(std::string_view fileName) {
  const size_t room = WidestBox - TextMargin - ChangedByAnother.size();
  std::string name(fileName);
  if (name.size() > room) name = name.substr(0, room - 3) + "...";
  const std::string line = name + std::string(ChangedByAnother);
  const int width = std::max(40, static_cast<int>(line.size()) + TextMargin);
  return AskYesNo(width, hcReplaceChanged, line, "Replace it?", width / 2 - 12, width / 2 + 2);
}
