#include "terminal/ncurses_terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>

#include "support/pty_program.h"

namespace {

TEST(NcursesTerminal, EscDelayIsWholeMillisecondsOrTheDefault) {
  struct TCase {
    const char* Value;
    int Ms;
  };
  constexpr int Default = TNcursesTerminal::EscDelayMs;
  for (const TCase& c :
       {TCase{nullptr, Default}, TCase{"", Default}, TCase{"0", 0}, TCase{"25", 25},
        TCase{"1000", 1000}, TCase{"-5", Default}, TCase{"10ms", Default}, TCase{" 10", Default},
        TCase{"1.5", Default}, TCase{"99999999999", Default}}) {
    EXPECT_EQ(TNcursesTerminal::EscDelayFrom(c.Value), c.Ms) << (c.Value ? c.Value : "unset");
  }
}

// A terminal that cannot place the cursor would show the screen as a garble: it is refused with
// the words for a terminal the program does not know.
TEST(NcursesTerminal, OnlyATerminalThatPlacesTheCursorOpens) {
  struct TCase {
    const char* Term;
    bool Opens;
  };
  for (const TCase& c : {TCase{"xterm", true}, TCase{"vt100", true}, TCase{"dumb", false},
                         TCase{"no-such-terminal", false}}) {
    TPtyProgram child([&] {
      setenv("TERM", c.Term, 1);
      TNcursesTerminal terminal;
      std::string error;
      const bool opened = terminal.Open(error);
      terminal.Close();
      if (opened) return c.Opens ? 0 : 1;
      return !c.Opens && error == "Tallyra does not know this terminal type (TERM)." ? 0 : 2;
    });
    ASSERT_TRUE(child.Started());
    const int status = child.Reap(5000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << c.Term << ": " << status << " (1: opened, 2: refused with other words or opened not)";
  }
}

// The refusals of keys that came together ring the bell once: a paste refused key by key must
// not cost a bell, and a write, for each of its bytes. Each key typed on its own still rings.
TEST(NcursesTerminal, BeepsBeforeTheProgramWaitsForMoreRingOnce) {
  struct TCase {
    int Fetches;
    int BeepsEach;
    int Bells;
  };
  for (const TCase& c : {TCase{1, 1, 1}, TCase{1, 1000, 1}, TCase{3, 1, 3}, TCase{3, 50, 3}}) {
    TPtyProgram child([&] {
      setenv("TERM", "xterm", 1);
      TNcursesTerminal terminal;
      std::string error;
      if (!terminal.Open(error)) return 10;
      TEvent event;
      // Written past ncurses, after everything it has sent, so that only the bells come after.
      if (write(STDOUT_FILENO, "<", 1) != 1) return 11;
      for (int fetch = 0; fetch < c.Fetches; ++fetch) {
        for (int beep = 0; beep < c.BeepsEach; ++beep) terminal.Beep();
        terminal.GetEvent(event, 0);
      }
      if (write(STDOUT_FILENO, ">", 1) != 1) return 11;
      terminal.Close();
      return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.ReadUntilShown(">", 5000));
    const int status = child.Reap(5000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& output = child.Output();
    const std::size_t from = output.rfind('<');
    ASSERT_NE(from, std::string::npos);
    const std::string after = output.substr(from + 1, output.find('>', from) - from - 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), '\a'), c.Bells)
        << c.Fetches << " fetches of " << c.BeepsEach << " beeps";
  }
}

// Keys read before an ending signal came must not go on answering the dialogs that the
// ending closes: once the signal is noted, no further event comes, although some are read.
TEST(NcursesTerminal, NoEventComesAfterAnEndingSignalEvenWhenKeysWereRead) {
  TPtyProgram child([] {
    setenv("TERM", "xterm", 1);
    TNcursesTerminal terminal;
    std::string error;
    if (!terminal.Open(error)) return 10;
    TEvent event;
    if (!terminal.GetEvent(event, 5000) || event.KeyDown.CharCode() != 'a') return 11;
    std::raise(SIGTERM);
    const bool more = terminal.GetEvent(event, 100);
    const bool closed = terminal.InputClosed();
    const int signal = terminal.EndingSignal();
    terminal.Close();
    if (more) return 12;
    return closed && signal == SIGTERM ? 0 : 13;
  });
  ASSERT_TRUE(child.Started());
  // The keyboard query is the last thing the terminal sends as it opens.
  EXPECT_TRUE(child.ReadUntilShown("\x1b[?u", 5000));
  EXPECT_TRUE(child.Send("abc"));
  const int status = child.Reap(5000);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no terminal, 11: no first key, 12: an event after the "
                                       "signal, 13: the signal not noted";
}

}  // namespace
