// F1 to F10 on terminals that keep them for themselves: Alt with a digit stands in for them
// wherever no view has that Alt key as its hot key, and so does a digit typed within a second
// of an Esc of the main loop, where Esc closes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/keys.h"
#include "ui/radio_buttons.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace {

// F2 to F10 give the commands 1002 to 1010 from the status line; F1 asks for help.
constexpr uint16_t cmFunctionKey = 1000;

std::unique_ptr<TStatusLine> FunctionKeyLine() {
  std::vector<TStatusItem> items = {{"~F1~ Help", kbF1, cmHelp}};
  for (int n = 2; n <= 10; ++n) {
    items.push_back({"", static_cast<uint16_t>(kbF1 + ((n - 1) << 8)),
                     static_cast<uint16_t>(cmFunctionKey + n)});
  }
  return std::make_unique<TStatusLine>(TRect(0, 24, 80, 25),
                                       std::vector<TStatusDef>{{0, 0xFFFF, std::move(items)}});
}

// Takes every key and notes its code.
class TKeyLog : public TView {
 public:
  TKeyLog(const TRect& bounds, std::vector<uint16_t>& keys) : TView(bounds), keys_(keys) {
    Options |= ofSelectable;
  }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.What != evKeyDown) return;
    keys_.push_back(event.KeyDown.KeyCode);
    ClearEvent(event);
  }

 private:
  std::vector<uint16_t>& keys_;
};

// One step of a script: a key, or a pause of so many milliseconds.
struct TKeyOrPause {
  uint16_t Key = kbNoKey;
  int PauseMs = 0;
};
TKeyOrPause Wait(int ms) {
  return {kbNoKey, ms};
}

struct TStandInCase {
  const char* What;
  std::vector<TKeyOrPause> Script;
  std::vector<uint16_t> Commands;  // the F-keys' commands, 1 for help
  std::vector<uint16_t> Keys;      // what reached the focused view
  int ActiveWindow;                // the number of the active window afterwards
};

const uint16_t One = CharToKeyCode('1');
const uint16_t Five = CharToKeyCode('5');
const uint16_t Two = CharToKeyCode('2');

TEST(FunctionKeyStandIns, InTheMainLoop) {
  const TStandInCase cases[] = {
      {"Alt-1 is F1", {{kbAlt1}}, {cmHelp}, {}, 3},
      {"Alt-0 is F10", {{kbAlt0}}, {cmFunctionKey + 10}, {}, 3},
      {"Esc then 1 is F1", {{kbEsc}, {One}}, {cmHelp}, {kbEsc}, 3},
      {"Esc then 5 a second later is F5",
       {{kbEsc}, Wait(1000), {Five}},
       {cmFunctionKey + 5},
       {kbEsc},
       3},
      {"Esc then 5 after more than a second is 5",
       {{kbEsc}, Wait(1001), {Five}},
       {},
       {kbEsc, Five},
       3},
      {"a key between them keeps the digit",
       {{kbEsc}, {kbDown}, {Five}},
       {},
       {kbEsc, kbDown, Five},
       3},
      {"a digit alone is the digit", {{Five}}, {}, {Five}, 3},
      {"Alt with a window's number selects it", {{kbAlt2}}, {}, {}, 2},
      {"so does Esc then the number", {{kbEsc}, {Two}}, {}, {kbEsc}, 2},
  };
  for (const TStandInCase& c : cases) {
    THeadlessTerminal term;
    TTestApp app(term);
    app.SetStatusLine(FunctionKeyLine());
    std::vector<uint16_t> keys;
    auto* two = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(40, 0, 70, 8), "Two", 2));
    auto* three = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "Three", 3));
    three->Insert(std::make_unique<TKeyLog>(TRect(1, 1, 10, 2), keys));
    for (const TKeyOrPause& step : c.Script) {
      if (step.PauseMs > 0) {
        term.Pause(step.PauseMs);
      } else {
        term.Key(step.Key);
      }
    }
    term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
    app.Run();
    std::vector<uint16_t> commands = app.commands;
    if (!app.helpContexts.empty()) commands.insert(commands.begin(), cmHelp);
    EXPECT_EQ(commands, c.Commands) << c.What;
    EXPECT_EQ(keys, c.Keys) << c.What;
    EXPECT_TRUE((c.ActiveWindow == 2 ? two : three)->GetState(sfActive)) << c.What;
  }
}

// A dialog that notes the commands nobody in it took.
class TNotingDialog : public TDialog {
 public:
  TNotingDialog() : TDialog(TRect(0, 0, 40, 10), "Terms") {}
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What == evCommand) commands.push_back(event.Message.Command);
  }
  std::vector<uint16_t> commands;
};

// Where Esc closes the dialog it does so at once, and a digit after it is a digit; a hot key of
// the dialog keeps its Alt key.
TEST(FunctionKeyStandIns, InADialog) {
  struct TDialogCase {
    const char* What;
    std::vector<uint16_t> Keys;
    std::vector<uint16_t> Commands;  // the F-keys' commands, cmHelp for help
    uint16_t Ended;
    uint16_t Terms;               // the radio buttons' value
    std::vector<uint16_t> Typed;  // what reached the desktop after the dialog
  };
  const TDialogCase cases[] = {
      {"Alt-1 is F1 there too", {kbAlt1, kbEsc}, {cmHelp}, cmCancel, 0, {}},
      {"Alt-5 is F5", {kbAlt5, kbEsc}, {cmFunctionKey + 5}, cmCancel, 0, {}},
      {"the Alt key of a radio button is its own", {kbAlt4, kbEnter}, {}, cmOK, 1, {}},
      {"the Alt key of a button is its own", {kbAlt6}, {}, cmYes, 0, {}},
      {"Esc closes the dialog at once and 1 is 1", {kbEsc, One}, {}, cmCancel, 0, {One}},
  };
  for (const TDialogCase& c : cases) {
    THeadlessTerminal term;
    TTestApp app(term);
    app.SetStatusLine(FunctionKeyLine());
    std::vector<uint16_t> typed;
    app.DeskTop()->Insert(std::make_unique<TKeyLog>(TRect(1, 1, 10, 2), typed));
    TNotingDialog dialog;
    auto* terms = dialog.Insert(std::make_unique<TRadioButtons>(
        TRect(2, 2, 30, 4), std::vector<std::string>{"~3~ Trimesters", "~4~ Quarters"}));
    dialog.Insert(std::make_unique<TButton>(TRect(2, 6, 14, 8), "~6~ Six", cmYes, bfNormal));
    dialog.Insert(std::make_unique<TButton>(TRect(20, 6, 30, 8), "OK", cmOK, bfDefault));
    for (const uint16_t key : c.Keys) term.Key(key);
    term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
    EXPECT_EQ(app.DeskTop()->ExecView(&dialog), c.Ended) << c.What;
    app.Run();
    std::vector<uint16_t> commands = dialog.commands;
    if (!app.helpContexts.empty()) commands.insert(commands.begin(), cmHelp);
    EXPECT_EQ(commands, c.Commands) << c.What;
    EXPECT_EQ(terms->Value(), c.Terms) << c.What;
    EXPECT_EQ(typed, c.Typed) << c.What;
  }
}

}  // namespace
