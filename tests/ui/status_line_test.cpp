/*
 * Runs an application with a status line on the bottom row and checks its labels, its hint and the
 * commands its keys and clicks produce. The help context in force selects both the labels and the
 * hint. Keys, clicks and checks are queued on the terminal before Run() or ExecView() plays them,
 * so what holds only for a moment is checked in a Then() step, while the final screen can be read
 * afterwards.
 */
#include "ui/status_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/keys.h"

namespace {

class THintLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  // Answers a short text, one too long for the line and a default, so a test picks its case by
  // setting HelpCtx.
  std::string Hint(uint16_t helpCtx) override {
    switch (helpCtx) {
      case 1027:
        return "Enter a name for this class";
      case 1099:
        return std::string(60, 'h');
      default:
        return "Tallyra -- Version 1.1";
    }
  }
};

class StatusLineTest : public AppTest {
 protected:
  // One definition spans the whole range of contexts, so the labels stay the same whatever has the
  // focus and only the hint varies.
  StatusLineTest() {
    status = app.SetStatusLine(std::make_unique<THintLine>(
        TRect(0, 24, 80, 25), std::vector<TStatusDef>{{0,
                                                       0xFFFF,
                                                       {{"~F1~ Help", kbF1, cmHelp},
                                                        {"~F10~ Menu", kbF10, cmMenu},
                                                        {"~Alt-X~ Exit", kbAltX, cmQuit}}}}));
  }

  // Works only while cmQuit is enabled, because the status line has to turn the key into that
  // command.
  void Quit() { term.Key(kbAltX); }

  TStatusLine* status;
};

TEST_F(StatusLineTest, LabelsFillColumns0To30ThenTheBarAndTheHint) {
  term.Then([&] {
    // The labels take 9, 10 and 12 columns, 31 in all; the bar is at 31, and the hint of 22
    // characters runs from 33 to 54.
    EXPECT_EQ(term.RowText(24), " F1 Help  F10 Menu  Alt-X Exit \xB3 Tallyra -- Version 1.1" +
                                    std::string(80 - 55, ' '));
  });
  Quit();
  app.Run();
  struct Cell {
    int X;
    uint8_t Attr;
  };
  // Blanks and label texts normal, the marked keys in the shortcut colour, the hint normal.
  for (const Cell c :
       {Cell{0, 0x70}, Cell{1, 0x74}, Cell{2, 0x74}, Cell{3, 0x70}, Cell{10, 0x74}, Cell{20, 0x74},
        Cell{24, 0x74}, Cell{25, 0x70}, Cell{31, 0x70}, Cell{33, 0x70}, Cell{79, 0x70}}) {
    EXPECT_EQ(term.AttrAt(c.X, 24), c.Attr) << c.X;
  }
  EXPECT_EQ(term.CharAt(31, 24), 0xB3);
  EXPECT_EQ(term.Find("Tallyra"), (TPoint{33, 24}));
}

TEST_F(StatusLineTest, HintIsCutAtTheEndOfTheLine) {
  app.DeskTop()->HelpCtx = 1099;
  Quit();
  app.Run();
  // The hint starts at column 33, so 80 - 33 = 47 of its 60 characters fit.
  EXPECT_EQ(term.RowText(24).substr(33), std::string(47, 'h'));
}

TEST_F(StatusLineTest, HintFollowsTheFocusedControlOfTheRunningDialog) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "D");
  auto* a = dialog->Insert(std::make_unique<TProbeView>(TRect(1, 1, 5, 2), "A", log));
  auto* b = dialog->Insert(std::make_unique<TProbeView>(TRect(1, 2, 5, 3), "B", log));
  a->HelpCtx = 1027;
  // B has no context of its own, so the default hint shows until Tab goes round to A.
  b->Select();
  term.Then([&] { EXPECT_EQ(term.RowText(24).substr(33, 7), "Tallyra"); });
  term.Key(kbTab);
  term.Then([&] { EXPECT_EQ(term.RowText(24).substr(33, 27), "Enter a name for this class"); });
  term.Key(kbEsc);
  app.DeskTop()->ExecView(dialog.get());
  // Script left over shows that Esc closed the dialog, not the end of the input.
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(StatusLineTest, KeysBecomeCommandsAlsoInsideADialog) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "D");
  dialog->HelpCtx = 1024;
  term.Key(kbF1);
  term.Key(kbAltX);  // cmQuit means nothing to a dialog
  term.Key(kbEsc);
  EXPECT_EQ(app.DeskTop()->ExecView(dialog.get()), cmCancel);
  // The recorded context is the dialog's own, so F1 was handled while the dialog was running.
  EXPECT_EQ(app.helpContexts, (std::vector<uint16_t>{1024}));
}

TEST_F(StatusLineTest, ClickOnALabelIssuesItsCommand) {
  term.Click({5, 24});
  term.Click({32, 24});  // the bar: no label
  term.Click({22, 24});
  app.Run();
  EXPECT_EQ(app.helpContexts.size(), 1u);
  EXPECT_FALSE(term.Exhausted());  // Alt-X's label ended the run
}

TEST_F(StatusLineTest, DisabledCommandShowsDimmedAndItsKeyGoesOn) {
  auto* probe = app.DeskTop()->Insert(std::make_unique<TProbeView>(TRect(0, 0, 5, 1), "P", log));
  probe->Select();
  TView::DisableCommand(cmQuit);
  term.Key(kbAltX);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(22, 24), 0x78);
    EXPECT_EQ(term.AttrAt(20, 24), 0x78);
    // Has to happen before Quit(), whose Alt-X would otherwise go to the probe as a plain key and
    // not end the run.
    TView::EnableCommand(cmQuit);
  });
  term.Then([&] { EXPECT_EQ(term.AttrAt(20, 24), 0x78); });  // not yet redrawn: no idle pass
  term.MouseMove({79, 0});
  term.Then([&] { EXPECT_EQ(term.AttrAt(20, 24), 0x74); });
  Quit();
  app.Run();
  // The one key logged is the Alt-X sent while the command was disabled; the later one became
  // cmQuit.
  EXPECT_EQ(std::count(log.begin(), log.end(), "P:key"), 1);
}

TEST(StatusDefsTest, TheHelpContextPicksTheKeysShown) {
  struct Case {
    uint16_t HelpCtx;
    std::string Labels;
  };
  const Case cases[] = {{0, " F1 Help  Alt-X Exit "},
                        {999, " F1 Help  Alt-X Exit "},
                        {1000, " F1 Help "},
                        {1048, " F1 Help "},
                        {1049, ""}};
  for (const Case& c : cases) {
    THeadlessTerminal term;
    TTestApp app(term);
    // Both ends of a range belong to it: 999 still shows two labels and 1048 one, while 1049
    // matches no definition and leaves the row blank.
    app.SetStatusLine(std::make_unique<TStatusLine>(
        TRect(0, 24, 80, 25),
        std::vector<TStatusDef>{
            {0, 999, {{"~F1~ Help", kbF1, cmHelp}, {"~Alt-X~ Exit", kbAltX, cmQuit}}},
            {1000, 1048, {{"~F1~ Help", kbF1, cmHelp}}}}));
    app.DeskTop()->HelpCtx = c.HelpCtx;
    // Quits by a posted command, since Alt-X is bound only in the first definition and could not
    // end the runs from context 1000 on.
    term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
    app.Run();
    EXPECT_EQ(term.RowText(24), c.Labels + std::string(80 - c.Labels.size(), ' ')) << c.HelpCtx;
  }
}

}  // namespace
