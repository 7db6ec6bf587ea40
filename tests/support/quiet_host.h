// A screen stand-in that does nothing and keeps nothing, for code that runs the gradebook's
// operations many times over (benchmarks, the fuzzer) and must not grow a log as it goes.
#pragma once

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
  void AskFileName() override {}
};
