/*
 * Opens a class file after offering any kept work found for it. Each kept file is first loaded
 * into a scratch class through a host that only records the failure, so the open class stays
 * untouched while the user decides. An unreadable one is reported and passed over; the first
 * readable one brings up the question, and its answer settles which file is loaded. The helpers
 * above the entry point build the boxes and cut their lines to the screen's width.
 */
#include "workflow/open_class_file.h"

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "data/io_check.h"
#include "data/quiet_host.h"
#include "data/rescued_work.h"
#include "dialogs/modal_dialog.h"
#include "platform/dos_path.h"
#include "platform/io_error_text.h"
#include "text/code_page.h"
#include "ui/button.h"
#include "ui/static_text.h"

namespace {

// The widest box the desktop holds, and the room around a text inside it.
constexpr int WidestBox = 80;
constexpr int TextMargin = 6;
// 80 - 6 = 74 characters, the longest line a box can show.
constexpr std::size_t TextRoom = WidestBox - TextMargin;

enum class TRescueChoice { OpenKept, OpenFile, Remove, OpenNothing };

// A look at a .save file that keeps what the loader said of it.
class TLookingHost : public TQuietHost {
 public:
  // Stores the failure where a visible host would show it, so ShowDamagedRescue can put the reason
  // in its own box.
  void TellIOFailure(const TIOFailure& failure) override { Failure = failure; }
  TIOFailure Failure;
};

// A text for the box, cut to its room: a path loses its front, anything else its end.
std::string Fitted(std::string text, bool path = false) {
  if (text.size() <= TextRoom) return text;
  // A path of 100 characters becomes "..." and its last 71, 74 in all, which keeps the file name
  // in view.
  return path ? "..." + text.substr(text.size() - (TextRoom - 3)) : text.substr(0, TextRoom);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Breaks go only between lines, as the text is still empty at the first one.
    if (!text.empty()) text += TStaticText::Break;
    text += TStaticText::Centre;
    text += line;
  }
  return text;
}

// A box just wide enough for its lines, and at least `least` wide.
std::unique_ptr<TDialog> BoxFor(const std::vector<std::string>& lines, int least, int height,
                                uint16_t helpCtx) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  // The longest line decides: 60 characters make a box 66 wide, while 30 give way to `least`.
  // Callers fit long lines beforehand, since the clamp narrows the box but does not cut the text.
  const int width = std::clamp(static_cast<int>(longest) + TextMargin, least, WidestBox);
  auto dialog = CentredDialog(width, height, "", helpCtx);
  dialog->Insert(std::make_unique<TStaticText>(
      TRect(2, 2, width - 2, 2 + static_cast<int>(lines.size())), Lines(lines)));
  return dialog;
}

std::string KeptWhen(const TFileStamp& stamp) {
  const time_t seconds = static_cast<time_t>(stamp.ModifiedSeconds);
  tm local{};
  char text[32] = "";
  // When the time cannot be converted, the text stays empty and the question goes without a date.
  if (localtime_r(&seconds, &local) != nullptr) {
    strftime(text, sizeof text, "%Y-%m-%d at %H:%M", &local);
  }
  return text;
}

std::string BaseName(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  return parts.Name + parts.Ext;
}

TRescueChoice AskAboutRescuedWork(std::string_view className, const TKnownClassFile& rescued,
                                  const std::string& classPath) {
  // Names and paths are converted to the code page before fitting, so that the cut counts
  // characters as shown and cannot split a UTF-8 sequence.
  const std::vector<std::string> lines = {
      Fitted("Changes to " + std::string(className) + " were kept on " + KeptWhen(rescued.Stamp) +
             " in"),
      Fitted(Utf8ToCodePage(rescued.Path), true),
      Fitted("Open them instead of " + Utf8ToCodePage(BaseName(classPath)) + "?")};
  auto dialog = BoxFor(lines, 52, 10, hcRescuedWork);
  // Buttons are placed from the middle: in a box 52 wide it is 26, putting Yes at 9 to 19, No at
  // 21 to 31 and Remove at 33 to 43.
  const int middle = dialog->Size.x / 2;
  // Inserted right to left, so the focus starts on Yes.
  dialog->Insert(
      std::make_unique<TButton>(TRect(middle + 7, 6, middle + 17, 8), "~R~emove", cmOK, bfNormal));
  dialog->Insert(
      std::make_unique<TButton>(TRect(middle - 5, 6, middle + 5, 8), "~N~o", cmNo, bfNormal));
  dialog->Insert(
      std::make_unique<TButton>(TRect(middle - 17, 6, middle - 7, 8), "~Y~es", cmYes, bfDefault));
  switch (RunModal(*dialog)) {
    case cmYes:
      return TRescueChoice::OpenKept;
    case cmNo:
      return TRescueChoice::OpenFile;
    case cmOK:
      return TRescueChoice::Remove;
    default:
      // Any other way out, such as Esc, chooses neither file.
      return TRescueChoice::OpenNothing;
  }
}

void ShowDamagedRescue(const TKnownClassFile& rescued, TIOFailure failure) {
  // The path has a line of its own; the reason goes without it.
  failure.Path.clear();
  const std::vector<std::string> lines = {
      "The kept changes in", Fitted(Utf8ToCodePage(rescued.Path), true),
      Fitted("cannot be opened: " + Utf8ToCodePage(IOFailureLine(failure, TextRoom))),
      "The file is left as it is."};
  auto dialog = BoxFor(lines, 40, 11, hcRescueDamaged);
  const int middle = dialog->Size.x / 2;
  dialog->Insert(
      std::make_unique<TButton>(TRect(middle - 5, 7, middle + 5, 9), "OK", cmOK, bfDefault));
  RunModal(*dialog);
}

}  // namespace

TClassFileResult OpenClassFile(TClassHost& host, TOpenClass& open, const std::string& fileName) {
  for (const TKnownClassFile& rescued : FindRescuedWork(fileName)) {
    TLookingHost looking;
    TOpenClass kept;
    kept.ClassFileName = rescued.Path;
    // Read-only, because this load is just a look: it supplies the class name for the question and
    // shows whether the file can be read.
    if (!LoadClass(looking, kept, TClassAccess::ReadOnly).Done()) {
      ShowDamagedRescue(rescued, looking.Failure);
      // A damaged file does not end the search; the next one found may still load.
      continue;
    }
    const TRescueChoice choice =
        AskAboutRescuedWork(kept.ClassRec.ClassName.View(), rescued, ExpandPath(fileName));
    // Returns before `open` has been changed, so the class open until now remains.
    if (choice == TRescueChoice::OpenNothing) return {TFileOutcome::Cancelled};
    if (choice == TRescueChoice::OpenKept) {
      return LoadRescuedWork(host, open, rescued, fileName);
    }
    // A failed removal is reported but does not stop the class file from opening.
    if (choice == TRescueChoice::Remove && !RemoveRescuedWork(rescued)) CheckIOError(host);
    // One answer is enough: after No or Remove, further kept files are not asked about.
    break;
  }
  // A caller may pass open.ClassFileName itself as `fileName`; the assignment then leaves it as it
  // is.
  open.ClassFileName = fileName;
  return LoadClass(host, open);
}
