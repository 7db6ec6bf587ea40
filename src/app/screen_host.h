// The gradebook's requests of the screen, answered by the grade sheet, the command enabling and
// the program's dialogs.
#pragma once

#include <string_view>

#include "data/class_host.h"

class TScreenHost : public TClassHost {
 public:
  void OpenGradeSheet() override;
  void CloseGradeSheet() override;
  void DisableClassCommands() override;
  void UpdateCommands() override;
  void RetitleGradeSheet() override;
  void FocusFirstScore() override;
  void SetSheetMessage(std::string_view text) override;
  void ShowErrorBox(std::string_view text) override;
  void AskFileName() override;
  bool ConfirmReplace(std::string_view fileName) override;
  bool ConfirmReplaceChanged(std::string_view fileName) override;
};
