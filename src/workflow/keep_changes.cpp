#include "workflow/keep_changes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "data/emergency_save.h"
#include "data/io_check.h"
#include "dialogs/modal_dialog.h"
#include "text/code_page.h"
#include "ui/button.h"
#include "ui/static_text.h"

namespace {

// The widest box the desktop holds, and the room around a text inside it.
constexpr int WidestBox = 80;
constexpr int TextMargin = 8;

// Yes is the default: keeping the changes only ever adds a file.
bool AskKeepChanges(std::string_view className) {
  constexpr int Width = 46;
  auto dialog = CentredDialog(Width, 10, "", hcKeepChanges);
  dialog->Insert(std::make_unique<TStaticText>(
      TRect(2, 2, Width - 2, 4), CentredLines(std::string(className) + " could not be saved.",
                                              "Keep the changes in a .save file now?")));
  // Inserted right to left, so the focus starts on Yes.
  dialog->Insert(std::make_unique<TButton>(TRect(Width / 2 + 2, 6, Width / 2 + 12, 8), "~N~o", cmNo,
                                           bfNormal));
  dialog->Insert(std::make_unique<TButton>(TRect(Width / 2 - 12, 6, Width / 2 - 2, 8), "~Y~es",
                                           cmYes, bfDefault));
  return RunModal(*dialog) == cmYes;
}

// The path as the screen can show it, its front cut when the box cannot hold it whole.
std::string ShownPath(const std::string& path, std::size_t room) {
  std::string shown = Utf8ToCodePage(path);
  if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
  return shown;
}

void ShowKeptChanges(std::string_view className, const std::string& path) {
  const std::string first = "The changes of " + std::string(className) + " are kept in";
  const std::string where = ShownPath(path, WidestBox - TextMargin);
  const int width = std::clamp(static_cast<int>(std::max(first.size(), where.size())) + TextMargin,
                               40, WidestBox);
  auto dialog = CentredDialog(width, 9, "", hcKeptChanges);
  dialog->Insert(
      std::make_unique<TStaticText>(TRect(2, 2, width - 2, 4), CentredLines(first, where)));
  dialog->Insert(
      std::make_unique<TButton>(TRect(width / 2 - 5, 5, width / 2 + 5, 7), "OK", cmOK, bfDefault));
  RunModal(*dialog);
}

void OfferToKeepChanges(TClassHost& host, TOpenClass& open) {
  const std::string className = open.ClassRec.ClassName.Str();
  if (!AskKeepChanges(className)) return;
  const std::optional<TEmergencySave> kept = SaveUnsavedWork(open);
  if (!kept) return;
  if (kept->Path.empty()) {
    SetIOFailure(kept->Failure);
    CheckIOError(host);
    return;
  }
  if (kept->Stamp) open.RescueFiles.push_back({kept->Path, *kept->Stamp});
  ShowKeptChanges(className, kept->Path);
}

}  // namespace

TClassFileResult SaveClassOrKeepChanges(TClassHost& host, TOpenClass& open) {
  const TClassFileResult saved = SaveClass(host, open);
  if (saved.Outcome == TFileOutcome::Failed) OfferToKeepChanges(host, open);
  return saved;
}
