// A screen stand-in that logs every step asked of it, in order, and answers the Filename dialog
// with a prepared name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/class_host.h"

class TRecordingHost : public TClassHost {
 public:
  std::vector<std::string> Log;
  // What the teacher types in the Filename dialog; none means the dialog is cancelled.
  std::optional<std::string> TypedName;
  // The teacher's answer when a first save would replace a file.
  bool ReplaceAnswer = false;
  // The teacher's answer when a save would replace another program's work.
  bool ReplaceChangedAnswer = false;
  // The failures told after their error boxes, kept apart from the log of the screen's steps.
  std::vector<TIOFailure> Told;

  void OpenGradeSheet() override { Log.push_back("OpenGradeSheet"); }
  void CloseGradeSheet() override { Log.push_back("CloseGradeSheet"); }
  void DisableClassCommands() override { Log.push_back("DisableClassCommands"); }
  void UpdateCommands() override { Log.push_back("UpdateCommands"); }
  void RetitleGradeSheet() override { Log.push_back("RetitleGradeSheet"); }
  void FocusFirstScore() override { Log.push_back("FocusFirstScore"); }
  void SetSheetMessage(std::string_view text) override {
    Log.push_back("SetSheetMessage:" + std::string(text));
  }
  void ShowErrorBox(std::string_view text) override {
    Log.push_back("ShowErrorBox:" + std::string(text));
  }
  void TellIOFailure(const TIOFailure& failure) override { Told.push_back(failure); }
  std::string AskFileName(std::string_view) override {
    Log.push_back("AskFileName");
    return TypedName.value_or("");
  }
  bool ConfirmReplace(std::string_view fileName) override {
    Log.push_back("ConfirmReplace:" + std::string(fileName));
    return ReplaceAnswer;
  }
  bool ConfirmReplaceChanged(std::string_view fileName) override {
    Log.push_back("ConfirmReplaceChanged:" + std::string(fileName));
    return ReplaceChangedAnswer;
  }
};
