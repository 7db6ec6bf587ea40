// The gradebook without a screen: every request of the screen is answered by doing nothing.
// Screenless programs (the report tool, benchmarks, the fuzzer) start from it and override what
// they do want, such as where an error goes.
#pragma once

#include <string>
#include <string_view>

#include "data/class_host.h"

class TQuietHost : public TClassHost {
 public:
  void OpenGradeSheet() override {}
  void CloseGradeSheet() override {}
  void DisableClassCommands() override {}
  void UpdateCommands() override {}
  void RetitleGradeSheet() override {}
  void FocusFirstScore() override {}
  void SetSheetMessage(std::string_view) override {}
  void ShowErrorBox(std::string_view) override {}
  void TellIOFailure(const TIOFailure&) override {}
  std::string AskFileName(std::string_view) override { return {}; }
  // Without a teacher to ask, another file is never replaced.
  bool ConfirmReplace(std::string_view) override { return false; }
  bool ConfirmReplaceChanged(std::string_view) override { return false; }
};
