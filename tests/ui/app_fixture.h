#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/screen_bench.h"
#include "ui/application.h"
#include "ui/desktop.h"

// An application on the headless terminal that records the commands nobody took, as the
// program's own dispatcher would see them.
class TTestApp : public TApplication {
 public:
  explicit TTestApp(TTerminal& terminal) : TApplication(terminal) {}

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What == evCommand) {
      commands.push_back(event.Message.Command);
      ClearEvent(event);
    }
  }

  // Serves help requests the way the program does, wherever they arise, noting the context.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.What == evCommand && event.Message.Command == cmHelp) {
      helpContexts.push_back(TopView()->GetHelpCtx());
      ClearEvent(event);
    }
  }

  std::vector<uint16_t> commands;
  std::vector<uint16_t> helpContexts;
};

// A selectable view that logs what reaches it and can be told to take keys or refuse to close.
class TProbeView : public TView {
 public:
  TProbeView(const TRect& bounds, std::string name, std::vector<std::string>& log)
      : TView(bounds), name_(std::move(name)), log_(log) {
    Options |= ofSelectable;
  }

  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.What == evKeyDown) {
      log_.push_back(name_ + ":key");
      if (takesKeys) ClearEvent(event);
    } else if (event.What == evBroadcast && event.Message.Command == cmDefault) {
      log_.push_back(name_ + ":default");
    }
  }

  bool Valid(uint16_t command) override {
    log_.push_back(name_ + ":valid");
    if (command == cmOK && refuse) {
      Select();
      return false;
    }
    return true;
  }

  bool takesKeys = false;
  bool refuse = false;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class AppTest : public ::testing::Test, public TScreenBench {
 protected:
  TTestApp app{term};
  std::vector<std::string> log;
};
