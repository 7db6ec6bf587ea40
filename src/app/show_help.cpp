#include "app/show_help.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "dialogs/error_box.h"
#include "platform/dos_path.h"
#include "ui/application.h"
#include "ui/help_window.h"

namespace {

// The first place that holds a readable file; a directory of that name does not count.
std::unique_ptr<std::istream> OpenHelpFile(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) continue;
    auto stream = std::make_unique<std::ifstream>(place, std::ios::binary);
    if (*stream) return stream;
  }
  return nullptr;
}

// The help installed with the program: a relative place is taken from the directory of the
// running program, so the same build serves any prefix it is installed under.
std::string InstalledHelp() {
  const std::filesystem::path installed(TALLYRA_INSTALLED_HELP);
  if (installed.is_absolute()) return installed.string();
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (program.parent_path() / installed).lexically_normal().string();
}

}  // namespace

// Anyone who may write to the class folder could put a help file there, so the folder is the
// last resort, for a program that has no help of its own.
std::vector<std::string> HelpFilePlaces() {
  return {InstalledHelp(), TALLYRA_BUILT_HELP, ExpandPath("TALYRA.HLP")};
}

void ShowHelpWindow(const std::vector<std::string>& places) {
  std::unique_ptr<std::istream> stream = OpenHelpFile(places);
  if (!stream) {
    ShowErrorBox("Unable to open TALYRA.HLP");
    return;
  }
  TApplication* app = TApplication::Instance();
  // The same context the status line shows the hint of.
  TView* top = app->TopView();
  const uint16_t context = top != nullptr ? top->GetHelpCtx() : hcNoContext;
  auto window =
      std::make_unique<THelpWindow>(std::make_unique<THelpFile>(std::move(stream)), context);
  app->ExecView(window.get());
}
