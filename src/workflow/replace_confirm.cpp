#include "workflow/replace_confirm.h"

#include <algorithm>
#include <string>

#include "commands/gradebook_commands.h"
#include "dialogs/yes_no_question.h"

namespace {

// The widest box the desktop holds, and the room for its text inside the frame and margins.
constexpr int WidestBox = 80;
constexpr int TextMargin = 8;

// A file may have a long name, a student's report among them: the box grows with it up to the
// desktop's width, and a name longer still is cut, so the question below it stays on view.
bool AskToReplace(std::string_view fileName, std::string_view said, uint16_t helpCtx) {
  const size_t room = WidestBox - TextMargin - said.size();
  std::string name(fileName);
  if (name.size() > room) name = name.substr(0, room - 3) + "...";
  const std::string line = name + std::string(said);
  const int width = std::max(40, static_cast<int>(line.size()) + TextMargin);
  return AskYesNo(width, helpCtx, line, "Replace it?", width / 2 - 12, width / 2 + 2);
}

}  // namespace

bool ConfirmReplace(std::string_view fileName) {
  return AskToReplace(fileName, " already exists.", hcReplaceFile);
}

bool ConfirmReplaceChanged(std::string_view fileName) {
  return AskToReplace(fileName, " was changed by another program.", hcReplaceChanged);
}
