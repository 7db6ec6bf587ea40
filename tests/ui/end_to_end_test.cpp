// A small application built from the whole framework and driven only by scripted keys and
// mouse events: a menu bar, a hint status line, a window with two list panes, and a dialog with
// an input line, radio buttons, labels and three buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/screen_bench.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/keys.h"
#include "ui/label.h"
#include "ui/list_viewer.h"
#include "ui/menu_bar.h"
#include "ui/radio_buttons.h"
#include "ui/scroll_bar.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace {

constexpr uint16_t cmEditClass = 113;
constexpr uint16_t cmNextTerm = 115;
constexpr uint16_t cmPrevTerm = 116;

class THints : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t helpCtx) override {
    switch (helpCtx) {
      case 1004:
        return "Change class name and various options";
      case 1022:
        return "Press ENTER to accept, ESC to cancel";
      case 1027:
        return "Enter a name for this class";
      case 1028:
        return "3 trimesters per school year";
      case 1029:
        return "4 quarters per school year";
      case 1047:
        return "Press TAB to move into assignment list";
      case 1048:
        return "Press ENTER to edit highlighted score";
      default:
        return "Tallyra -- Version 1.1";
    }
  }
};

// A pane over a list of texts, drawn in window colours; a highlighting pane shows its bar only
// while it is the window's selected view.
class TPane : public TListViewer {
 public:
  TPane(const TRect& r, int cols, TScrollBar* bar, std::vector<std::string> texts, bool highlights)
      : TListViewer(r, cols, bar), texts_(std::move(texts)), highlights_(highlights) {
    SetRange(static_cast<int>(texts_.size()));
  }
  std::string GetText(int item, int maxLen) const override {
    return texts_[static_cast<size_t>(item)].substr(0, static_cast<size_t>(maxLen));
  }
  TPalette GetPalette() const override {
    return highlights_ && GetState(sfSelected) ? TPalette("\x01\x01\x07\x07\x01")
                                               : TPalette("\x01\x01\x01\x01\x01");
  }

 private:
  std::vector<std::string> texts_;
  bool highlights_;
};

class TDemoApp : public TApplication {
 public:
  explicit TDemoApp(TTerminal& terminal) : TApplication(terminal) {
    SetMenuBar(std::make_unique<TMenuBar>(
        TRect(0, 0, 80, 1),
        std::vector<TSubMenu>{{"~C~lasses",
                               1000,
                               {{"edit ~C~lass...", cmEditClass, 0, 1004, ""},
                                MenuSeparator(),
                                {"~N~ext term", cmNextTerm, kbCtrlPgDn, 1006, "Ctrl-PgDn"},
                                {"~P~rev term", cmPrevTerm, kbCtrlPgUp, 1007, "Ctrl-PgUp"}}},
                              {"~S~tudents", 1008, {{"~A~dd  student...", 120, 0, 1009, ""}}}}));
    SetStatusLine(std::make_unique<THints>(
        TRect(0, 24, 80, 25), std::vector<TStatusDef>{{0,
                                                       0xFFFF,
                                                       {{"~F1~ Help", kbF1, cmHelp},
                                                        {"~F10~ Menu", kbF10, cmMenu},
                                                        {"~Alt-X~ Exit", kbAltX, cmQuit}}}}));
    DisableCommand(cmPrevTerm);

    auto window =
        std::make_unique<TWindow>(TRect(0, 0, 80, 23), "Biology (1st Quarter)", wnNoNumber);
    window->Flags = 0;
    auto* studentBar = window->Insert(std::make_unique<TScrollBar>(TRect(1, 4, 79, 5)));
    students = window->Insert(std::make_unique<TPane>(
        TRect(3, 2, 34, 3), 1, studentBar,
        std::vector<std::string>{"Adams, Ann", "Baker, Bob", "Clark, Cy"}, false));
    students->HelpCtx = 1047;
    scoreBar = window->Insert(std::make_unique<TScrollBar>(TRect(1, 22, 79, 23)));
    std::vector<std::string> quizzes;
    for (int i = 1; i <= 20; ++i) quizzes.push_back("Quiz " + std::to_string(i));
    scores = window->Insert(
        std::make_unique<TPane>(TRect(3, 6, 76, 21), 2, scoreBar, std::move(quizzes), true));
    scores->HelpCtx = 1048;
    students->Select();
    sheet = DeskTop()->Insert(std::move(window));
  }

  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.What == evCommand && event.Message.Command == cmHelp) {
      helpContexts.push_back(TopView()->GetHelpCtx());
      ClearEvent(event);
    }
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What != evCommand) return;
    commands.push_back(event.Message.Command);
    if (event.Message.Command == cmEditClass) EditClass();
    if (event.Message.Command == cmNextTerm) sheet->SetTitle("Biology (2nd Quarter)");
    ClearEvent(event);
  }

  // The shape of the program's editing dialogs: built, filled, run on the desktop, read back.
  void EditClass() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 18), "Class");
    d->Options |= ofCentered;
    d->HelpCtx = 1022;
    auto* name = d->Insert(std::make_unique<TInputLine>(TRect(5, 3, 35, 4), 30));
    name->HelpCtx = 1027;
    d->Insert(std::make_unique<TLabel>(TRect(5, 2, 35, 3), "Class name", name));
    auto* terms = d->Insert(std::make_unique<TRadioButtons>(
        TRect(9, 6, 31, 8), std::vector<std::string>{"~3~ Trimesters", "~4~ Quarters"}));
    terms->HelpCtx = 1028;
    d->Insert(std::make_unique<TLabel>(TRect(9, 5, 31, 6), "Terms per year", terms));
    d->Insert(std::make_unique<TButton>(TRect(3, 14, 13, 16), "O~K~", cmOK, bfDefault));
    d->Insert(std::make_unique<TButton>(TRect(15, 14, 25, 16), "Cancel", cmCancel, bfNormal));
    d->Insert(std::make_unique<TButton>(TRect(27, 14, 37, 16), "~H~elp", cmHelp, bfNormal));
    d->SetData(record);
    name->Select();
    dialogResult = DeskTop()->ExecView(d.get());
    if (dialogResult != cmCancel) d->GetData(record);
  }

  TWindow* sheet;
  TPane* students;
  TPane* scores;
  TScrollBar* scoreBar;
  std::vector<uint16_t> commands;
  std::vector<uint16_t> helpContexts;
  unsigned char record[33] = {7, 'B', 'i', 'o', 'l', 'o', 'g', 'y'};  // name, then terms
  uint16_t dialogResult = 0;
};

std::string Name(const unsigned char* record) {
  return std::string(reinterpret_cast<const char*>(record + 1), record[0]);
}

uint16_t Terms(const unsigned char* record) {
  uint16_t v;
  std::memcpy(&v, record + 31, sizeof v);
  return v;
}

class EndToEndTest : public ::testing::Test, public TScreenBench {
 protected:
  std::string Text(int x, int y, size_t n) const { return term.RowText(y).substr(x, n); }
  static std::string Padded(std::string s) { return s.append(HintWidth - s.size(), ' '); }

  TDemoApp app{term};
};

TEST_F(EndToEndTest, ScriptedSession) {
  // The start: bar, window, panes, status line.
  term.Then([&] {
    EXPECT_EQ(Text(0, 0, 21), "  Classes  Students  ");
    EXPECT_EQ(term.Find(" Biology (1st Quarter) "), (TPoint{28, 1}));
    EXPECT_EQ(term.CharAt(0, 1), 0xC9);  // the active window's double frame
    EXPECT_EQ(Text(4, 3, 10), "Adams, Ann");
    EXPECT_EQ(term.AttrAt(4, 3), 0x17);
    EXPECT_EQ(Text(4, 7, 6), "Quiz 1");
    EXPECT_EQ(Text(4, 21, 7), "Quiz 15");
    EXPECT_EQ(Text(41, 7, 7), "Quiz 16");
    EXPECT_EQ(term.CharAt(39, 7), 0xB3);
    EXPECT_EQ(term.AttrAt(4, 7), 0x17);  // no bar while the score pane is not selected
    EXPECT_EQ(Text(0, 24, 33), " F1 Help  F10 Menu  Alt-X Exit \xB3 ");
    EXPECT_EQ(StatusHint(), Padded("Press TAB to move into assignment list"));
  });

  // Tab into the score pane: its bar shows and the hint follows.
  term.Key(kbTab);
  term.Then([&] {
    EXPECT_EQ(StatusHint(), Padded("Press ENTER to edit highlighted score"));
    EXPECT_EQ(term.AttrAt(4, 7), 0x71);
    EXPECT_EQ(term.AttrAt(38, 7), 0x71);
    EXPECT_EQ(term.AttrAt(39, 7), 0x17);
  });

  // Down fifteen times reaches the top of the second column; Right stops at the last item.
  for (int i = 0; i < 15; ++i) term.Key(kbDown);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(41, 7), 0x71);
    EXPECT_EQ(term.AttrAt(4, 7), 0x17);
    EXPECT_GT(app.scoreBar->ThumbPos(), 1);
    EXPECT_EQ(term.CharAt(1 + app.scoreBar->ThumbPos(), 23), 0xFE);
  });
  term.Key(kbRight);
  term.Then([&] { EXPECT_EQ(term.AttrAt(41, 11), 0x71); });

  // Ctrl-PgDn is an enabled hot key: a command. Ctrl-PgUp is disabled: the pane takes it.
  term.Key(kbCtrlPgDn);
  term.Key(kbCtrlPgUp);
  term.Then([&] {
    EXPECT_EQ(app.commands, (std::vector<uint16_t>{cmNextTerm}));
    EXPECT_EQ(term.Find(" Biology (2nd Quarter) "), (TPoint{28, 1}));
    EXPECT_EQ(term.AttrAt(4, 7), 0x71);
    EXPECT_EQ(app.scores->Focused(), 0);
  });

  // Back to the student pane, and a click on its bar's right arrow shows the next student.
  term.Key(kbShiftTab);
  term.Click({78, 5});
  term.Then([&] {
    EXPECT_EQ(Text(4, 3, 10), "Baker, Bob");
    EXPECT_EQ(StatusHint(), Padded("Press TAB to move into assignment list"));
    EXPECT_EQ(term.AttrAt(4, 7), 0x17);
  });

  // The menu: Alt-C opens Classes on its first item.
  term.Key(kbAltC);
  term.Then([&] {
    EXPECT_EQ(Text(1, 1, 1), "\xDA");
    EXPECT_EQ(Text(3, 2, 13), "edit Class...");
    EXPECT_EQ(term.AttrAt(3, 2), 0x20);
    EXPECT_EQ(StatusHint(), Padded("Change class name and various options"));
  });
  term.Key(kbEnter);

  // The dialog, centred on the desktop with its shadow, the input line focused.
  term.Then([&] {
    EXPECT_EQ(app.commands.back(), cmEditClass);
    EXPECT_EQ(term.CharAt(20, 3), 0xC9);
    EXPECT_EQ(term.Find(" Class "), (TPoint{36, 3}));
    EXPECT_EQ(term.CharAt(1, 1), 0xCD);  // the menu box is gone
    EXPECT_EQ(Text(26, 6, 7), "Biology");
    EXPECT_EQ(Text(26, 5, 10), "Class name");
    EXPECT_EQ(term.AttrAt(26, 5), 0x7F);  // the label of the focused line is highlighted
    EXPECT_EQ(term.AttrAt(60, 7), 0x08);  // shadow
    EXPECT_EQ(term.CharAt(60, 5), 0xB1);  // darkened, the characters kept
    EXPECT_EQ(term.AttrAt(22, 21), 0x08);
    EXPECT_TRUE(term.Screen().Caret.Visible);
    EXPECT_EQ(term.Screen().Caret.Where.y, 6);
    EXPECT_EQ(StatusHint(), Padded("Enter a name for this class"));
    EXPECT_EQ(term.Find("Cancel"), (TPoint{36, 17}));
    EXPECT_EQ(term.AttrAt(26, 17), 0x2B);  // O~K~, the default button
  });
  term.Key(kbEnd);
  term.Type(" II");
  term.Then([&] { EXPECT_EQ(Text(26, 6, 10), "Biology II"); });

  // Radio buttons: the hint follows the highlighted button; F1 asks for that context.
  term.Key(kbTab);
  term.Then([&] { EXPECT_EQ(StatusHint(), Padded("3 trimesters per school year")); });
  term.Key(kbDown);
  term.Then([&] {
    EXPECT_EQ(StatusHint(), Padded("4 quarters per school year"));
    EXPECT_EQ(term.AttrAt(26, 5), 0x70);  // its label no longer highlighted
  });
  term.Key(kbF1);

  // Menu keys do nothing inside the dialog; a click on Help issues cmHelp there.
  term.Key(kbCtrlPgDn);
  term.Click({48, 17});
  term.Then([&] {
    EXPECT_EQ(app.helpContexts, (std::vector<uint16_t>{1029, 1022}));
    EXPECT_EQ(StatusHint(), Padded("Press ENTER to accept, ESC to cancel"));
  });

  // Alt-K presses O~K~ from any control.
  term.Key(kbAltK);
  term.Then([&] {
    EXPECT_EQ(app.dialogResult, cmOK);
    EXPECT_EQ(Name(app.record), "Biology II");
    EXPECT_EQ(Terms(app.record), 1);
    EXPECT_EQ(term.CharAt(20, 3), ' ');  // the window's inside again
    EXPECT_EQ(term.AttrAt(60, 7), 0x17);
    EXPECT_EQ(StatusHint(), Padded("Press TAB to move into assignment list"));
  });

  // A second run, left with Esc, keeps the record.
  term.Key(kbF10);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Type("Chemistry");
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_EQ(app.dialogResult, cmCancel);
    EXPECT_EQ(Name(app.record), "Biology II");
  });

  term.Key(kbAltX);
  app.Run();
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(app.commands, (std::vector<uint16_t>{cmNextTerm, cmEditClass, cmEditClass}));
}

}  // namespace
