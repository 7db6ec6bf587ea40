#include "terminal/ncurses_terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// Reads what the child writes to its terminal until `text` shows or `limitMs` pass with nothing.
bool ReadUntilShown(int master, std::string& output, const std::string& text, int limitMs) {
  while (output.find(text) == std::string::npos) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, limitMs) <= 0) return false;
    char bytes[4096];
    const ssize_t n = read(master, bytes, sizeof bytes);
    if (n <= 0) return false;
    output.append(bytes, static_cast<size_t>(n));
  }
  return true;
}

TEST(NcursesTerminal, EscDelayIsWholeMillisecondsOrTheDefault) {
  struct TCase {
    const char* Value;
    int Ms;
  };
  constexpr int kDefault = TNcursesTerminal::kEscDelayMs;
  for (const TCase& c :
       {TCase{nullptr, kDefault}, TCase{"", kDefault}, TCase{"0", 0}, TCase{"25", 25},
        TCase{"1000", 1000}, TCase{"-5", kDefault}, TCase{"10ms", kDefault}, TCase{" 10", kDefault},
        TCase{"1.5", kDefault}, TCase{"99999999999", kDefault}}) {
    EXPECT_EQ(TNcursesTerminal::EscDelayFrom(c.Value), c.Ms) << (c.Value ? c.Value : "unset");
  }
}

// Keys read before an ending signal came must not go on answering the dialogs that the
// ending closes: once the signal is noted, no further event comes, although some are read.
TEST(NcursesTerminal, NoEventComesAfterAnEndingSignalEvenWhenKeysWereRead) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    TNcursesTerminal terminal;
    std::string error;
    if (!terminal.Open(error)) _exit(10);
    TEvent event;
    if (!terminal.GetEvent(event, 5000) || event.KeyDown.CharCode() != 'a') _exit(11);
    std::raise(SIGTERM);
    const bool more = terminal.GetEvent(event, 100);
    const bool closed = terminal.InputClosed();
    const int signal = terminal.EndingSignal();
    terminal.Close();
    if (more) _exit(12);
    _exit(closed && signal == SIGTERM ? 0 : 13);
  }
  std::string output;
  // The keyboard query is the last thing the terminal sends as it opens.
  EXPECT_TRUE(ReadUntilShown(master, output, "\x1b[?u", 5000));
  EXPECT_EQ(write(master, "abc", 3), 3);
  // Drained until the child has closed its terminal, or has gone quiet without ending.
  ReadUntilShown(master, output, "never shown", 2000);
  int status = 0;
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no terminal, 11: no first key, 12: an event after the "
                                       "signal, 13: the signal not noted";
}

}  // namespace
