// The program as a newcomer and an administrator meet it, in a real terminal (a tmux pane of
// 80 x 25): the first `make run`, which makes the class folder with the sample class in it, and
// a program installed under a prefix of its own, which finds the help installed with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "installed_tree.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"
#include "terminal/pane_session.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";
const std::string SignOn = "Version 1.1";

class InstalledProgram : public testing::Test, public TPaneSession {
 protected:
  void Start(const std::string& program, const std::string& arguments,
             const std::function<void(const std::string&)>& prepare = nullptr) {
    pane = std::make_unique<TTmuxPane>(80, 25, program, arguments, ColourTerminal, prepare);
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor(SignOn, screen)) << screen;
  }

  // The rows of the pane from `first` on, as many as `expected` holds.
  void ExpectRows(int first, const std::vector<std::string>& expected) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
      rows.push_back(screen.substr(start, end - start));
    }
    ASSERT_GE(rows.size(), first + expected.size()) << screen;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(rows[first + i], expected[i]) << "row " << first + i << " of:\n" << screen;
    }
  }

  // The first `make run`: scripts/run.sh with the build, on the class folder "Tallyra" in the
  // pane's folder.
  void StartRun(const std::function<void(const std::string&)>& prepare = nullptr) {
    Start("/bin/bash",
          ShellQuoted(TALLYRA_SOURCE_DIR "/scripts/run.sh") + " " + ShellQuoted(TALLYRA_BUILD_DIR) +
              " Tallyra",
          prepare);
  }
};

TEST_F(InstalledProgram, FirstRunMakesTheClassFolderWithTheSampleClassToOpen) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  EXPECT_NE(screen.find("SAMPLE"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "(2nd Quarter)"));
  ExpectRows(1,
             {"╔══════════════════════ Biology - Period 3 (2nd Quarter) ══════════════════════╗",
              "║                                                                              ║",
              "║   Abbott, Grace         85%  B                                               ║"});
  // Her missing homework, then a scored quiz.
  ExpectRows(7,
             {"║   Homework 5              / 10       │                                       ║",
              "║   Quiz 4                17/ 20   85% │                                       ║"});
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0"));
  EXPECT_EQ(ListDir(pane->Folder() + "/Tallyra"), std::vector<std::string>{"SAMPLE.TY"});
  // Said again once the program has given the screen back.
  EXPECT_NE(screen.find("\nYour classes are in " + pane->Folder() + "/Tallyra.\ntallyra ended"),
            std::string::npos)
      << screen;
}

TEST_F(InstalledProgram, RunLeavesAClassFolderThatIsThereAsItIs) {
  ASSERT_NO_FATAL_FAILURE(StartRun(
      [](const std::string& folder) { std::filesystem::create_directory(folder + "/Tallyra"); }));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  EXPECT_EQ(screen.find("SAMPLE"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Tallyra -- Version 1.1"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0"));
  EXPECT_EQ(ListDir(pane->Folder() + "/Tallyra"), std::vector<std::string>{});
}

TEST_F(InstalledProgram, ShowsTheHelpInstalledWithItFromAnyFolder) {
  TScratchDir scratch(false);
  ASSERT_TRUE(scratch.Ready);
  const std::string prefix = scratch.Path + "/prefix";
  ASSERT_EQ(InstallBuild(prefix), "");
  // A help file of its own in the installed place, so that the build's copy cannot stand in.
  std::ofstream(scratch.Path + "/marker.txt")
      << ".topic hcOpenClassDialog\nThe help installed under the prefix\n";
  int status = -1;
  const std::string said =
      ShellOutput(ShellQuoted(TALLYRA_HELPC_PROGRAM) + " " +
                      ShellQuoted(TALLYRA_SOURCE_DIR "/src/commands/gradebook_commands.h") + " " +
                      ShellQuoted(prefix + "/share/tallyra/TALYRA.HLP") + " " +
                      ShellQuoted(scratch.Path + "/marker.txt") + " 2>&1",
                  &status);
  ASSERT_EQ(status, 0) << said;
  ASSERT_NO_FATAL_FAILURE(Start(prefix + "/bin/tallyra", ""));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("F1", "The help installed under the prefix"));
}

}  // namespace
