// The built program in a pseudo-terminal of the test's own, which plays a terminal with the
// progressive keyboard protocol or one without it: tmux, the terminal of the other tests, knows
// no such protocol and never answers its query. The protocol's bytes are the point here, so the
// test reads them as they are.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/scratch_dir.h"

namespace {

constexpr int LimitMs = 10000;
constexpr const char* Query = "\x1b[?u";
constexpr const char* Push = "\x1b[>1u";
constexpr const char* Pop = "\x1b[<u";
constexpr const char* LeaveAlternateScreen = "\x1b[?1049l";
// Keys as a terminal sends them once the first flag is pushed.
constexpr const char* ProtocolEsc = "\x1b[27u";
constexpr const char* ProtocolAltX = "\x1b[120;3u";
// The Cancel button of the Open Class dialog of an empty folder, pressed and released.
constexpr const char* ClickCancel = "\x1b[<0;47;15M\x1b[<0;47;15m";

class KeyboardProtocol : public testing::Test {
 protected:
  // The program in the test's empty folder, once its sign-on box shows.
  void Start(const std::string& escDelay) {
    ASSERT_TRUE(folder.Ready);
    tallyra = std::make_unique<TPtyProgram>(
        TALLYRA_PROGRAM, std::vector<std::string>{"TERM=xterm-256color", escDelay});
    ASSERT_TRUE(tallyra->Started());
    ASSERT_TRUE(tallyra->ReadUntilShown("Version 1.1", LimitMs)) << Shown();
    ASSERT_TRUE(tallyra->ReadUntilShown(Query, LimitMs)) << "the program never asked";
  }

  // Answers the query as a terminal with the protocol does and waits for the push.
  void Answer() {
    ASSERT_TRUE(tallyra->Send("\x1b[?0u"));
    ASSERT_TRUE(tallyra->ReadUntilShown(Push, LimitMs)) << Shown();
  }

  void Press(const std::string& keys, const std::string& shown) {
    ASSERT_TRUE(tallyra->Send(keys));
    ASSERT_TRUE(tallyra->ReadUntilShown(shown, LimitMs)) << "no " << shown << ":\n" << Shown();
  }

  // Waits for the program to close the terminal and end; its wait status.
  int Ended() {
    tallyra->ReadUntil([](const std::string&) { return false; }, LimitMs);
    EXPECT_TRUE(tallyra->Closed()) << "the program did not end:\n" << Shown();
    return tallyra->Reap(LimitMs);
  }

  // What the program wrote after the push, where the pop belongs.
  std::string AfterPush() const {
    const size_t push = tallyra->Output().find(Push);
    return push == std::string::npos ? "" : tallyra->Output().substr(push);
  }

  // The output with its control bytes made visible, for a failure message.
  std::string Shown() const {
    std::string shown;
    for (char c : tallyra->Output()) shown += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return shown;
  }

  TScratchDir folder;
  std::unique_ptr<TPtyProgram> tallyra;
};

TEST_F(KeyboardProtocol, AnsweredQueryPushesTheFlagAndTheEndPopsIt) {
  // An Esc that came as the lone byte would wait far longer than the test does.
  ASSERT_NO_FATAL_FAILURE(Start("ESCDELAY=1000000"));
  ASSERT_NO_FATAL_FAILURE(Answer());
  ASSERT_NO_FATAL_FAILURE(Press(ProtocolEsc, "Open Class"));
  // Esc closes the dialog and Alt-X, which a dialog ignores, ends the program.
  ASSERT_TRUE(tallyra->Send(std::string(ProtocolEsc) + ProtocolAltX));
  const int status = Ended();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string after = AfterPush();
  const size_t pop = after.find(Pop);
  ASSERT_NE(pop, std::string::npos) << Shown();
  // The terminal keeps a stack for each screen: the pop comes while the program's screen is up.
  EXPECT_LT(pop, after.rfind(LeaveAlternateScreen)) << Shown();
}

TEST_F(KeyboardProtocol, SignalPopsTheFlag) {
  ASSERT_NO_FATAL_FAILURE(Start("ESCDELAY"));
  ASSERT_NO_FATAL_FAILURE(Answer());
  tallyra->Signal(SIGTERM);
  const int status = Ended();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_NE(AfterPush().find(Pop), std::string::npos) << Shown();
}

TEST_F(KeyboardProtocol, UnansweredQueryLeavesTheTerminalAlone) {
  ASSERT_NO_FATAL_FAILURE(Start("ESCDELAY"));
  ASSERT_NO_FATAL_FAILURE(Press("\r", "Open Class"));
  // The reply to the device attributes that every terminal gives is no answer.
  ASSERT_TRUE(tallyra->Send("\x1b[?62;22c\x1b\x1bx"));
  const int status = Ended();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(tallyra->Output().find(Push), std::string::npos) << Shown();
  EXPECT_EQ(tallyra->Output().find(Pop), std::string::npos) << Shown();
}

TEST_F(KeyboardProtocol, LoneEscWaitsForEscDelay) {
  ASSERT_NO_FATAL_FAILURE(Start("ESCDELAY=1000000"));
  ASSERT_NO_FATAL_FAILURE(Press("\r", "Open Class"));
  // Esc would wait here too, so the mouse closes the dialog.
  ASSERT_TRUE(tallyra->Send(ClickCancel));
  ASSERT_TRUE(tallyra->ReadStep(300, LimitMs).Quiet);
  // A pause far past the usual wait for the rest of a sequence: with ESCDELAY honoured the Esc
  // still waits, and with the x after it makes Alt-X, which ends the program.
  ASSERT_TRUE(tallyra->Send("\x1b"));
  usleep(300'000);
  ASSERT_TRUE(tallyra->Send("x"));
  const int status = Ended();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
