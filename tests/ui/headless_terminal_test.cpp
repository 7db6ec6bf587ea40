#include "terminal/headless_terminal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/keys.h"

// The program's side of the conversation: poll, and when nothing is there, idle and wait.
TEST(HeadlessTerminalTest, EachEventIsPrecededByAnIdleGap) {
  THeadlessTerminal term;
  term.Key(kbF1);
  TEvent e;
  EXPECT_FALSE(term.GetEvent(e, 0));
  ASSERT_TRUE(term.GetEvent(e, 0));
  EXPECT_EQ(e.What, evKeyDown);
  EXPECT_EQ(e.KeyDown.KeyCode, kbF1);
  EXPECT_FALSE(term.Exhausted());
}

TEST(HeadlessTerminalTest, ProbesRunWhenTheProgramWaits) {
  THeadlessTerminal term;
  int ran = 0;
  term.Then([&] { ++ran; });
  term.Type("a");
  TEvent e;
  EXPECT_FALSE(term.GetEvent(e, 0));
  EXPECT_EQ(ran, 0);
  ASSERT_TRUE(term.GetEvent(e, 50));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(e.KeyDown.KeyCode, CharToKeyCode('a'));
}

// The program stopped waiting (a key ended it) before the second probe's moment came.
void LeaveAProbeUnrun() {
  THeadlessTerminal term;
  term.Then([] {});
  term.Key(kbEsc);
  term.Then([] {});
  TEvent e;
  term.GetEvent(e, 0);
  term.GetEvent(e, 50);
}

TEST(HeadlessTerminalTest, AProbeThatNeverRanFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(LeaveAProbeUnrun(), "1 of the 2 probes scheduled with Then() never ran");
}

TEST(HeadlessTerminalTest, RunningOutClosesTheInput) {
  THeadlessTerminal term;
  TEvent e;
  EXPECT_FALSE(term.GetEvent(e, 0));
  EXPECT_FALSE(term.InputClosed());  // a poll alone is no wait
  EXPECT_FALSE(term.GetEvent(e, 50));
  EXPECT_TRUE(term.Exhausted());
  EXPECT_TRUE(term.InputClosed());
}

TEST(HeadlessTerminalTest, KeepsTheLastScreenAndCountsBeeps) {
  THeadlessTerminal term;
  TScreen screen;
  screen.At(3, 2) = {'H', 0x1F};
  screen.At(4, 2) = {'i', 0x1F};
  term.Show(screen);
  term.Beep();
  term.Beep();
  EXPECT_EQ(term.Find("Hi"), (TPoint{3, 2}));
  EXPECT_EQ(term.AttrAt(4, 2), 0x1F);
  EXPECT_EQ(term.RowText(2).substr(0, 6), "   Hi ");
  EXPECT_EQ(term.Beeps(), 2);
  EXPECT_EQ(term.Shows(), 1);
}

// How far apart two keys came depends on the script alone, never on the machine's speed.
TEST(HeadlessTerminalTest, TheClockMovesOnlyByThePausesOfTheScript) {
  THeadlessTerminal term;
  term.Key(kbEsc);
  term.Pause(1500);
  term.Key(kbF1);
  TEvent e;
  EXPECT_FALSE(term.GetEvent(e, 0));
  ASSERT_TRUE(term.GetEvent(e, 0));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  EXPECT_EQ(term.NowMs(), 0);
  EXPECT_FALSE(term.GetEvent(e, 0));
  ASSERT_TRUE(term.GetEvent(e, 50));
  EXPECT_EQ(e.KeyDown.KeyCode, kbF1);
  EXPECT_EQ(term.NowMs(), 1500);
}
