// No way the built program can end loses the teacher's work: a signal or a terminal that goes
// away leaves the unsaved class in a .save file beside its class file, and a second program on
// the same class file is not written over unasked. In tmux panes of 80 x 25.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/class_record.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"
#include "tmux_pane.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";

class UnsavedWork : public testing::Test {
 protected:
  void SetUp() override {
    // A quit may dump core; no core file belongs in the class folder.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    ResetClassState(Expected);
    BuildBiology(Expected);
    original = RecordBytes(Expected.ClassRec);
  }

  // The program in a pane, started in a folder that holds BIO.TY, or in `shared` when given.
  std::unique_ptr<TTmuxPane> Start(const std::string& arguments = "",
                                   const std::string& shared = "") {
    auto pane = std::make_unique<TTmuxPane>(
        80, 25, TALLYRA_PROGRAM, arguments, ColourTerminal, [&](const std::string& folder) {
          if (shared.empty()) {
            WriteFile(folder + "/BIO.TY", original);
          } else {
            std::filesystem::remove(folder);
            std::filesystem::create_directory_symlink(shared, folder);
          }
        });
    EXPECT_EQ(pane->Problem(), "");
    return pane;
  }

  void Press(TTmuxPane& pane, const std::string& keys, const std::string& text) {
    pane.SendKeys(keys);
    ASSERT_TRUE(pane.WaitFor(text, screen))
        << "after " << keys << ", no \"" << text << "\" on the pane:\n"
        << screen;
  }

  // Closes the sign-on box and opens BIO.TY.
  void Open(TTmuxPane& pane) {
    ASSERT_TRUE(pane.WaitFor("Version 1.1", screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Enter", "Open Class"));
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Enter", "Biology (2nd Quarter)"));
  }

  // Enters Abel's test score, which leaves the class changed.
  void EnterScore(TTmuxPane& pane, const std::string& score = "88") {
    ASSERT_NO_FATAL_FAILURE(Press(pane, "Tab Enter", "Student Score"));
    pane.SendBytes(score);
    ASSERT_NO_FATAL_FAILURE(
        Press(pane, "Enter", "Chapter 1 test        " + score + "/100   " + score + "%"));
    Expected.ClassRec.Term(2).Score(1, 1) = static_cast<int16_t>(std::stoi(score));
  }

  void OpenAndScore(TTmuxPane& pane) {
    ASSERT_NO_FATAL_FAILURE(Open(pane));
    ASSERT_NO_FATAL_FAILURE(EnterScore(pane));
  }

  // The pane's text with the lines a long message wraps onto joined again.
  std::string Unwrapped() const {
    std::string text = screen;
    std::erase(text, '\n');
    return text;
  }

  // The .save file read back field for field, then byte for byte; tallyra-report reads it as
  // it reads the class it stands for.
  void ExpectSavedWork(const std::string& folder) {
    const std::string saved = ReadFile(folder + "/BIO.TY.save");
    ASSERT_EQ(saved.size(), ClassRecordSize);
    TClassRecord record;
    std::memcpy(&record, saved.data(), ClassRecordSize);
    EXPECT_EQ(record.ClassName.Str(), "Biology");
    EXPECT_EQ(record.NumStudents, 2);
    EXPECT_EQ(record.StudentName(1).Str(), "Abel, Ann");
    EXPECT_EQ(record.Term(2).NumAssignments, 4);
    EXPECT_EQ(record.Term(2).Assignment(1).Name.Str(), "Chapter 1 test");
    EXPECT_EQ(record.Term(2).Score(1, 1), 88);
    EXPECT_EQ(record.Term(2).Score(2, 1), 71);
    EXPECT_EQ(saved, RecordBytes(Expected.ClassRec));
    EXPECT_EQ(ReadFile(folder + "/BIO.TY"), original);
    const TScratchDir expected(false);
    WriteFile(expected.Path + "/BIO.TY", RecordBytes(Expected.ClassRec));
    int status = -1;
    const std::string report = ShellOutput(
        std::string(TALLYRA_REPORT_PROGRAM) + " csv " + ShellQuoted(folder + "/BIO.TY.save"),
        &status);
    EXPECT_EQ(status, 0) << report;
    EXPECT_EQ(report, ShellOutput(std::string(TALLYRA_REPORT_PROGRAM) + " csv " +
                                  ShellQuoted(expected.Path + "/BIO.TY")));
    EXPECT_EQ(ListDir(folder), (std::vector<std::string>{"BIO.TY", "BIO.TY.save"}));
  }

  // The class as the program should have it, which the test changes as it makes the program do.
  TOpenClass Expected;
  std::string original;
  std::string screen;
};

struct TSignalRun {
  const char* Name;
  int Signal;
  const char* DialogKeys;  // a dialog open when the signal comes, or none
  bool TooSmall = false;   // the window shrunk below 80 x 25 before the signal
};

void PrintTo(const TSignalRun& run, std::ostream* os) {
  *os << run.Name;
}

class EndingSignal : public UnsavedWork, public testing::WithParamInterface<TSignalRun> {};

TEST_P(EndingSignal, LeavesTheUnsavedClassBesideItsFileAndSaysWhere) {
  const std::unique_ptr<TTmuxPane> pane = Start();
  ASSERT_NO_FATAL_FAILURE(OpenAndScore(*pane));
  if (GetParam().DialogKeys != nullptr) {
    ASSERT_NO_FATAL_FAILURE(Press(*pane, GetParam().DialogKeys, "Class name"));
  }
  if (GetParam().TooSmall) {
    pane->Resize(70, 20);
    ASSERT_TRUE(pane->WaitFor("This one is 70 x 20.", screen)) << screen;
  }
  pane->Signal(GetParam().Signal);
  const std::string ended =
      "tallyra ended: status " + std::to_string(128 + GetParam().Signal) + ", tty restored";
  ASSERT_TRUE(pane->WaitFor(ended, screen)) << screen;
  // Said once the terminal was back, so it stays on the screen the shell has.
  EXPECT_NE(Unwrapped().find("tallyra: the unsaved changes of Biology are saved in " +
                             pane->Folder() + "/BIO.TY.save"),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("Biology (2nd Quarter)"), std::string::npos) << screen;
  EXPECT_EQ(pane->Format("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}"),
            "0 0 0 1");
  ExpectSavedWork(pane->Folder());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(TSignalRun{"Hup", SIGHUP, nullptr},
                                         TSignalRun{"Term", SIGTERM, nullptr},
                                         TSignalRun{"Quit", SIGQUIT, nullptr},
                                         TSignalRun{"Int", SIGINT, nullptr},
                                         TSignalRun{"TermInADialog", SIGTERM, "M-c c"},
                                         TSignalRun{"TermBehindTheNotice", SIGTERM, nullptr, true}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

// Closing the terminal hangs it up: the program hears of it by the signal, or, when it ignores
// the signal as under nohup, by its input failing. Either way it saves the work and ends.
TEST_F(UnsavedWork, ClosingTheTerminalLeavesTheUnsavedClassAndEndsTheProgram) {
  const std::string ignoringHangUps =
      "-c " + ShellQuoted("trap '' HUP; exec " + ShellQuoted(TALLYRA_PROGRAM));
  for (const bool ignored : {false, true}) {
    ResetClassState(Expected);
    BuildBiology(Expected);
    const std::unique_ptr<TTmuxPane> pane =
        ignored ? std::make_unique<TTmuxPane>(
                      80, 25, "/bin/sh", ignoringHangUps, ColourTerminal,
                      [&](const std::string& folder) { WriteFile(folder + "/BIO.TY", original); })
                : Start();
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_NO_FATAL_FAILURE(OpenAndScore(*pane));
    pane->Close();
    EXPECT_TRUE(pane->WaitUntilProgramEnds()) << (ignored ? "hang-up ignored" : "hang-up");
    ExpectSavedWork(pane->Folder());
  }
}

TEST_F(UnsavedWork, NothingUnsavedLeavesNoFile) {
  const std::unique_ptr<TTmuxPane> pane = Start();
  ASSERT_NO_FATAL_FAILURE(Open(*pane));
  pane->Signal(SIGTERM);
  ASSERT_TRUE(pane->WaitFor("tallyra ended: status 143, tty restored", screen)) << screen;
  EXPECT_EQ(screen.find("unsaved"), std::string::npos) << screen;
  EXPECT_EQ(ListDir(pane->Folder()), std::vector<std::string>{"BIO.TY"});
}

// Two programs on one class file: the second to save is asked before it writes over the work of
// the first, and No keeps that work as it is.
TEST_F(UnsavedWork, TwoProgramsOnOneClassFile) {
  const std::unique_ptr<TTmuxPane> first = Start();
  const std::unique_ptr<TTmuxPane> second = Start("", first->Folder());
  ASSERT_NO_FATAL_FAILURE(Open(*first));
  ASSERT_NO_FATAL_FAILURE(Open(*second));
  ASSERT_NO_FATAL_FAILURE(EnterScore(*second, "75"));
  second->SendKeys("F2");
  const std::string theirs = RecordBytes(Expected.ClassRec);
  ASSERT_TRUE(second->WaitUntil(
      [&](const std::string&) { return ReadFile(first->Folder() + "/BIO.TY") == theirs; }, screen))
      << screen;
  ASSERT_NO_FATAL_FAILURE(Press(*second, "M-x", "tallyra ended: status 0"));

  ResetClassState(Expected);
  BuildBiology(Expected);
  // The first program has the class as it was, and enters a score of its own.
  ASSERT_NO_FATAL_FAILURE(EnterScore(*first));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "F2", "BIO.TY was changed by another program."));
  EXPECT_NE(screen.find("Replace it?"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press(*first, "Enter", "Chapter 1 test        88/100   88%"));
  EXPECT_EQ(screen.find("Replace it?"), std::string::npos) << screen;
  EXPECT_EQ(ReadFile(first->Folder() + "/BIO.TY"), theirs);
  // The changes stay, so leaving asks; Yes asks again, and Yes there writes over theirs.
  ASSERT_NO_FATAL_FAILURE(Press(*first, "M-x", "Biology has been changed!!"));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "y", "BIO.TY was changed by another program."));
  ASSERT_NO_FATAL_FAILURE(Press(*first, "y", "tallyra ended: status 0, tty restored"));
  EXPECT_EQ(ReadFile(first->Folder() + "/BIO.TY"), RecordBytes(Expected.ClassRec));
  EXPECT_EQ(ListDir(first->Folder()), std::vector<std::string>{"BIO.TY"});
}

}  // namespace
