#include "platform/printer_device.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/io_result.h"
#include "support/child_process.h"
#include "support/raw_terminal.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"

namespace {

class PrinterDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ready);
    IOResult();
    Device.SetWaitLimit(std::chrono::milliseconds(200));
  }

  static TPrinterTarget Command(std::string command) {
    return {TPrinterTarget::TKind::Command, std::move(command), -1};
  }
  std::string File(const std::string& name) const { return Dir.Path + "/" + name; }

  const TScratchDir Dir{false};
  TPrinterDevice Device;
};

// A command is a printer that took the report only when it read every byte and exited with
// success; however soon it ends after the last write, the answer is the same every time.
TEST_F(PrinterDevice, CommandThatEndsWithoutReadingTheWholeReportIsOffLine) {
  struct Case {
    const char* Command;
    int Code;
  };
  const Case cases[] = {
      {"", ioPrinterOutOfPaper},
      {"  ", ioPrinterOutOfPaper},
      {"true", ioPrinterOutOfPaper},
      {"exit 0", ioPrinterOutOfPaper},
      {"head -c1", ioPrinterOutOfPaper},
      {"exec 0<&-; exit 0", ioPrinterOutOfPaper},
      {"cat >/dev/null", 0},
      {"cat >/dev/null; exit 3", ioPrinterOutOfPaper},
  };
  const std::string lines[] = {"\r\n", "     Abel, Ann............. 95%  A \r\n", "\f\r\n"};
  for (const Case& c : cases) {
    for (int round = 0; round < 10; ++round) {
      Device.Bind(Command(c.Command));
      Device.Rewrite();
      for (const std::string& line : lines) Device.Write(line);
      Device.Finish();
      EXPECT_EQ(IOResult(), c.Code) << "|" << c.Command << ", round " << round;
      EXPECT_FALSE(Device.IsOpen());
    }
  }
}

// A failing command's first line on its standard error comes with the failure, after the
// program's own words; a command that says much there and succeeds is not held up by it.
TEST_F(PrinterDevice, WhatAFailingCommandSaysComesWithItsFailure) {
  struct Case {
    std::string Command;
    int Code;
    const char* Finding;
    const char* Detail;
    const char* Said;
  };
  const Case cases[] = {
      {"cat >/dev/null; echo 'lp: Error - No default destination.' >&2; exit 1",
       ioPrinterOutOfPaper, "printing failed", "exit status 1",
       "lp: Error - No default destination."},
      {"printf '\\n\\n  no printer\\tat all \\033[2J\\nsecond line\\n' >&2; exit 2",
       ioPrinterOutOfPaper, "ended before it had read the whole report", "",
       "  no printer at all  [2J"},
      {"exit 0", ioPrinterOutOfPaper, "ended before it had read the whole report", "", ""},
      {"head -c 300000 /dev/zero >&2; cat >/dev/null", 0, "", "", ""},
      {"cat >/dev/null; head -c 300000 /dev/zero >&2", 0, "", "", ""},
  };
  const std::string report(100000, 'x');
  for (const Case& c : cases) {
    Device.Bind(Command(c.Command));
    Device.Rewrite();
    Device.Write(report);
    Device.Finish();
    const TIOFailure failure = TakeIOFailure();
    EXPECT_EQ(failure.Code, c.Code) << c.Command;
    EXPECT_EQ(failure.Path, c.Code != 0 ? "|" + c.Command : "") << c.Command;
    EXPECT_EQ(failure.Finding, c.Finding) << c.Command;
    EXPECT_EQ(failure.Detail, c.Detail) << c.Command;
    EXPECT_EQ(failure.Said, c.Said) << c.Command;
  }
}

TEST_F(PrinterDevice, CommandThatNeverEndsIsStoppedAndOffLine) {
  Device.Bind(Command("sleep 30"));
  Device.Rewrite();
  Device.Write("\r\n");
  EXPECT_EQ(IOResult(), 0);
  Device.Finish();
  EXPECT_EQ(IOResult(), ioPrinterOutOfPaper);
  EXPECT_FALSE(Device.IsOpen());
}

TEST_F(PrinterDevice, CommandThatTakesNothingIsStoppedAndOffLine) {
  Device.Bind(Command("sleep 30"));
  Device.Rewrite();
  const std::string page(4096, 'x');
  for (int i = 0; i < 64 && !IOPending(); ++i) Device.Write(page);
  EXPECT_EQ(IOResult(), ioPrinterOutOfPaper);
  Device.Finish();
  EXPECT_EQ(IOResult(), 0) << "the stall is the one failure";
}

// A signal the program handles, a terminal resize say, only interrupts the wait for a slow
// reader; the writes go on.
TEST_F(PrinterDevice, SignalWhileWaitingForTheReaderIsNoFault) {
  struct sigaction tick {};
  tick.sa_handler = [](int) {};
  struct sigaction saved {};
  ASSERT_EQ(sigaction(SIGALRM, &tick, &saved), 0);
  const itimerval every20ms = {{0, 20000}, {0, 20000}};
  ASSERT_EQ(setitimer(ITIMER_REAL, &every20ms, nullptr), 0);
  Device.SetWaitLimit(std::chrono::milliseconds(5000));
  Device.Bind(Command("sleep 0.3; cat > '" + File("out") + "'"));
  Device.Rewrite();
  const std::string pages(256 * 1024, 'x');
  Device.Write(pages);
  const int written = IOResult();
  Device.Finish();
  const itimerval off = {};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &saved, nullptr);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_TRUE(ReadFile(File("out")) == pages);
}

// A print command does not outlive the program: an ending signal ends the command's whole
// process group, and then the program's own handling of the signal, or its default, goes on.
TEST_F(PrinterDevice, EndingSignalEndsTheCommandWithTheProgram) {
  const std::string started = File("started");
  ASSERT_EQ(mkfifo(started.c_str(), 0600), 0);
  for (const bool ownHandler : {false, true}) {
    const int outcome = RunInChild([&] {
      // The command, orphaned when the program ends, comes to this process to be collected.
      if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) return 254;
      const pid_t program = fork();
      if (program == 0) {
        std::signal(SIGTERM, ownHandler ? [](int) { _exit(7); } : SIG_DFL);
        TPrinterDevice device;
        device.SetWaitLimit(std::chrono::milliseconds(60000));
        device.Bind(Command("echo $$ > '" + started + "'; exec sleep 20"));
        device.Rewrite();
        device.Write("\r\n");
        device.Finish();
        _exit(1);
      }
      pid_t command = 0;
      std::ifstream(started) >> command;
      kill(program, SIGTERM);
      int status = 0;
      waitpid(program, &status, 0);
      const bool programEnded = ownHandler ? WIFEXITED(status) && WEXITSTATUS(status) == 7
                                           : WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
      if (command <= 0 || waitpid(command, &status, 0) != command) return 3;
      const bool commandEnded = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      return (programEnded ? 0 : 1) + (commandEnded ? 0 : 2);
    });
    if (outcome == 254) GTEST_SKIP() << "no subreaper here";
    EXPECT_EQ(outcome, 0) << (ownHandler ? "own handler" : "default action")
                          << ": 1 the program, 2 the command did not end as it should";
  }
}

TEST_F(PrinterDevice, WritesDoNothingOnceAWriteFailed) {
  TPrinterTarget target{TPrinterTarget::TKind::File, File("out"), -1};
  Device.Bind(target);
  Device.Rewrite();
  Device.Write("first");
  Device.WriteControl("\r\n");
  SetIOResult(ioWriteFault);
  Device.Write("second");
  Device.WriteControl("\r\n");
  Device.Finish();
  EXPECT_EQ(IOResult(), ioWriteFault);
  EXPECT_EQ(ReadFile(File("out")), "first\r\n");
}

// A report is appended where a link leads only when the link is the user's own or the owner's
// of the folder it stands in: one planted in a shared folder must not steer it into a file of
// the one who prints.
TEST_F(PrinterDevice, FileFollowsOnlyLinksOfTrustedOwners) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make links of other users here";
  struct Case {
    uid_t FolderOwner;
    uid_t LinkOwner;
    bool Followed;
  };
  const Case cases[] = {
      {65534, 65534, true},   // the teacher's own link, printed to by root
      {0, 0, true},           // root's own link in root's folder
      {65534, 0, true},       // root's own link in the teacher's folder
      {0, 65534, false},      // planted in a shared folder of root's
      {65534, 65533, false},  // planted in the teacher's shared folder by a third user
  };
  const std::string shared = File("shared");
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.FolderOwner) + "/" + std::to_string(c.LinkOwner);
    WriteFile(File(".bashrc"), "old\n");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), c.FolderOwner, c.FolderOwner), 0);
    ASSERT_EQ(symlink("../.bashrc", (shared + "/g.prn").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/g.prn").c_str(), c.LinkOwner, c.LinkOwner), 0);
    Device.Bind({TPrinterTarget::TKind::File, shared + "/g.prn", -1});
    Device.Rewrite();
    Device.Write("grades");
    Device.Finish();
    EXPECT_EQ(IOResult(), c.Followed ? 0 : ioAccessDenied) << where;
    EXPECT_EQ(ReadFile(File(".bashrc")), c.Followed ? "old\ngrades" : "old\n") << where;
    std::filesystem::remove_all(shared);
  }
}

// A new printer file holds every grade of the report, so it is the user's alone; a file that is
// there already keeps the mode its owner gave it.
TEST_F(PrinterDevice, NewFileIsTheUsersAloneAndAnOldOneKeepsItsMode) {
  const mode_t savedMask = umask(022);
  WriteFile(File("old.prn"), "page\f");
  ASSERT_EQ(chmod(File("old.prn").c_str(), 0644), 0);
  for (const char* name : {"new.prn", "old.prn"}) {
    Device.Bind({TPrinterTarget::TKind::File, File(name), -1});
    Device.Rewrite();
    Device.Write("grades");
    Device.Finish();
    EXPECT_EQ(IOResult(), 0) << name;
  }
  umask(savedMask);
  struct stat made {};
  ASSERT_EQ(stat(File("new.prn").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 07777, 0600u);
  struct stat kept {};
  ASSERT_EQ(stat(File("old.prn").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_mode & 07777, 0644u);
  EXPECT_EQ(ReadFile(File("old.prn")), "page\fgrades");
}

// A FIFO is a printer like a spooler is: with nobody reading, the printer is off-line.
TEST_F(PrinterDevice, PipeWithoutReaderIsOffLine) {
  ASSERT_EQ(mkfifo(File("fifo").c_str(), 0600), 0);
  Device.Bind({TPrinterTarget::TKind::File, File("fifo"), -1});
  Device.Rewrite();
  EXPECT_EQ(IOResult(), ioPrinterOutOfPaper);
  EXPECT_FALSE(Device.IsOpen());
}

TEST_F(PrinterDevice, StreamStaysOpenForItsOwner) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  Device.Bind({TPrinterTarget::TKind::Stream, "", ends[1]});
  Device.Rewrite();
  Device.Write("M\x81ller");
  Device.WriteControl("\f");
  Device.Finish();
  EXPECT_EQ(IOResult(), 0);
  ASSERT_EQ(write(ends[1], "!", 1), 1) << "the descriptor is still open";
  close(ends[1]);
  char got[16] = {};
  EXPECT_EQ(read(ends[0], got, sizeof got), 8);
  EXPECT_STREQ(got, "M\x81ller\f!");
  close(ends[0]);
}

// Where the printer gets the code page's bytes, a control byte of the text would drive the
// printer, so it goes as a blank; the printer's own controls go as they are.
TEST_F(PrinterDevice, CodePageTargetsGetTheTextsControlBytesAsBlanks) {
  std::string text = "M\x81ller ";
  for (int byte = 0; byte < 32; ++byte) text += static_cast<char>(byte);
  text += "\x7F\xB0~";
  const std::string printed = "M\x81ller " + std::string(33, ' ') + "\xB0~\r\n\f";
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const TPrinterTarget targets[] = {{TPrinterTarget::TKind::File, File("out"), -1},
                                    {TPrinterTarget::TKind::Stream, "", ends[1]}};
  for (const TPrinterTarget& target : targets) {
    Device.Bind(target);
    Device.Rewrite();
    Device.Write(text);
    Device.WriteControl("\r\n\f");
    Device.Finish();
    EXPECT_EQ(IOResult(), 0);
  }
  close(ends[1]);
  std::string streamed(printed.size() + 1, '\0');
  streamed.resize(static_cast<std::size_t>(
      std::max<ssize_t>(read(ends[0], streamed.data(), streamed.size()), 0)));
  close(ends[0]);
  EXPECT_EQ(ReadFile(File("out")), printed);
  EXPECT_EQ(streamed, printed);
}

// A stream that is a terminal shows the text as the screen does, in UTF-8, as the spooler gets
// it; the line ends and form feed stay as they are.
TEST_F(PrinterDevice, StreamThatIsATerminalGetsUtf8) {
  const TRawTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  Device.Bind({TPrinterTarget::TKind::Stream, "", terminal.Shown});
  Device.Rewrite();
  Device.Write("M\x81ller\x1B[2J");
  Device.WriteControl("\r\n\f");
  Device.Finish();
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(terminal.ReadUntil("\f"), "Müller←[2J\r\n\f");
}

TEST(PrnTarget, ChosenByTheSetting) {
  const TSavedVariable saved("TALLYRA_PRINTER");
  struct Case {
    const char* Setting;
    TPrinterTarget::TKind Kind;
    const char* Where;
  };
  const Case cases[] = {
      {nullptr, TPrinterTarget::TKind::Spooler, ""},
      {"", TPrinterTarget::TKind::Spooler, ""},
      {"/tmp/printer.prn", TPrinterTarget::TKind::File, "/tmp/printer.prn"},
      {"|lpr -P office", TPrinterTarget::TKind::Command, "lpr -P office"},
  };
  for (const Case& c : cases) {
    if (c.Setting) {
      setenv("TALLYRA_PRINTER", c.Setting, 1);
    } else {
      unsetenv("TALLYRA_PRINTER");
    }
    const TPrinterTarget target = PrnTarget();
    EXPECT_EQ(target.Kind, c.Kind);
    EXPECT_EQ(target.Where, c.Where);
  }
}

}  // namespace
