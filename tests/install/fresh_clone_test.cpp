// A newcomer's first steps on a fresh copy of the source, in a terminal of 80 x 25: `make run`
// builds the programs and no test, says a line while it does, reaches the sign-on box and names
// the class folder again when the program ends; `make install` then compiles nothing a second
// time and puts the tools on the PATH under ~/.local. Everything runs without root's rights:
// as the tests' own user, or as nobody when the tests run as root.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/shell_command.h"
#include "terminal/tmux_pane.h"

namespace {

constexpr int Nobody = 65534;

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The lines of a text, without the empty ones at its end and the blanks at the end of each.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(WithoutTrailingBlanks(line));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The rows of a pane 80 columns wide that shows these lines, each long one wrapped.
std::vector<std::string> PaneRows(const std::vector<std::string>& lines) {
  constexpr size_t Width = 80;
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    for (size_t at = 0; at == 0 || at < line.size(); at += Width) {
      rows.push_back(WithoutTrailingBlanks(line.substr(at, Width)));
    }
  }
  return rows;
}

class FreshClone : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.Ready);
    ASSERT_TRUE(std::filesystem::create_directory(source));
    ASSERT_TRUE(std::filesystem::create_directory(home));
    // What a clone holds, with what the work tree has changed and added and not yet committed;
    // outside a git work tree, every file but the build folders.
    const std::string said = ShellOutput(
        "cd " + ShellQuoted(TALLYRA_SOURCE_DIR) +
        " && { git ls-files -z -co --exclude-standard 2>/dev/null || find . -path './build*' "
        "-prune -o -path ./.git -prune -o -type f -print0; } | "
        "tar -cf - --null --ignore-failed-read -T - 2>/dev/null | tar -C " +
        ShellQuoted(source) + " -xf - 2>&1");
    ASSERT_TRUE(std::filesystem::exists(source + "/Makefile")) << said;
    if (geteuid() == 0) {
      int status = -1;
      ShellOutput("chown -R " + std::to_string(Nobody) + ":" + std::to_string(Nobody) + " " +
                      ShellQuoted(scratch.Path) + " && chmod 755 " + ShellQuoted(scratch.Path),
                  &status);
      ASSERT_EQ(status, 0);
    }
  }

  // The words after `env` that run a shell line in the copy as a newcomer: a fresh environment
  // with HOME of its own and ~/.local/bin on the PATH, without root's rights.
  std::string AsNewcomer(const std::string& line) const {
    const char* ci = std::getenv("CI");
    const std::string user = geteuid() != 0
                                 ? ""
                                 : "setpriv --reuid=" + std::to_string(Nobody) +
                                       " --regid=" + std::to_string(Nobody) + " --clear-groups ";
    return "-i HOME=" + ShellQuoted(home) +
           " PATH=" + ShellQuoted(home + "/.local/bin:" + std::getenv("PATH")) +
           " LC_ALL=C.UTF-8 TERM=tmux-256color" + (ci != nullptr ? " CI=" + ShellQuoted(ci) : "") +
           " " + user + "/bin/sh -c " + ShellQuoted("cd " + ShellQuoted(source) + " && " + line);
  }

  void Press(const std::string& keys, const std::function<bool(const std::string&)>& settled) {
    pane->SendKeys(keys);
    ASSERT_TRUE(pane->WaitUntil(settled, screen)) << "after " << keys << ":\n" << screen;
  }
  static std::function<bool(const std::string&)> Shows(const std::string& text) {
    return [text](const std::string& pane) { return pane.find(text) != std::string::npos; };
  }
  static std::function<bool(const std::string&)> NoLonger(const std::string& text) {
    return [text](const std::string& pane) { return pane.find(text) == std::string::npos; };
  }

  TScratchDir scratch{false};
  const std::string source = scratch.Path + "/tallyra";
  const std::string home = scratch.Path + "/home";
  std::unique_ptr<TTmuxPane> pane;
  std::string screen;
};

TEST_F(FreshClone, MakeRunBuildsNoTestAndMakeInstallCompilesNothingAgain) {
  // Two build jobs, as many as CI has cores.
  pane = std::make_unique<TTmuxPane>(80, 25, "env", AsNewcomer("exec make run JOBS=2"),
                                     "TERM=tmux-256color");
  ASSERT_EQ(pane->Problem(), "");
  // The first build takes a while: the pane is read until the program or the end of it shows.
  const auto started = [](const std::string& p) {
    return p.find("Version 1.1") != std::string::npos ||
           p.find("tallyra ended") != std::string::npos;
  };
  for (int wait = 0; wait < 60 && !pane->WaitUntil(started, screen); ++wait) {
  }
  ASSERT_NE(screen.find("Version 1.1"), std::string::npos)
      << screen << ReadFile(source + "/build/build.log");
  // A newcomer's first key: help on the sign-on box.
  ASSERT_NO_FATAL_FAILURE(Press("F1", Shows("Getting started")));
  ASSERT_NO_FATAL_FAILURE(Press("Escape", Shows("A gradebook for a teacher")));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", Shows("Open Class")));
  EXPECT_NE(screen.find("SAMPLE"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Escape", NoLonger("Open Class")));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", Shows("tallyra ended")));
  EXPECT_EQ(Lines(screen), PaneRows({"Building Tallyra in build ...",
                                     "Made the class folder " + home +
                                         "/Tallyra with the sample class SAMPLE.TY in it.",
                                     "Your classes are in " + home + "/Tallyra.",
                                     "tallyra ended: status 0, tty restored"}))
      << screen;

  // The programs, and nothing of the tests, the benchmarks or the fuzz targets.
  const std::string built = ShellOutput(
      "cd " + ShellQuoted(source + "/build") +
      " && find . -path '*/CMakeFiles' -prune -o -type f -perm -u+x -printf '%P\\n' | sort");
  for (const char* program :
       {"tallyra", "src/tools/report/tallyra-report", "src/tools/roster/tallyra-roster"}) {
    EXPECT_TRUE(std::filesystem::exists(source + "/build/" + program)) << built;
  }
  for (const std::string& file : Lines(built)) {
    EXPECT_FALSE(file.starts_with("tests/") || file.starts_with("bench/") ||
                 file.starts_with("fuzz/"))
        << file;
  }

  int status = -1;
  const std::string installed =
      ShellOutput("env " + AsNewcomer("make install JOBS=2 2>&1"), &status);
  ASSERT_EQ(status, 0) << installed;
  EXPECT_EQ(Lines(installed),
            (std::vector<std::string>{
                "Building Tallyra in build ...",
                "Installed Tallyra in " + home + "/.local: the programs in bin, their manual " +
                    "pages in share/man.",
                home + "/.local/bin is on your PATH: tallyra, tallyra-report and tallyra-roster " +
                    "start from any folder."}));
  // The build for the install found everything made already.
  const std::string log = ReadFile(source + "/build/build.log");
  EXPECT_EQ(log.find("Building CXX"), std::string::npos) << log;
  EXPECT_EQ(log.find("Linking"), std::string::npos) << log;
  // Found on the PATH, by a user who is not root.
  const std::string user = std::to_string(geteuid() == 0 ? Nobody : geteuid());
  EXPECT_EQ(ShellOutput("env " + AsNewcomer("id -u && command -v tallyra-report && "
                                            "tallyra-report --version"),
                        &status),
            user + "\n" + home + "/.local/bin/tallyra-report\ntallyra-report 1.1\n");
  EXPECT_EQ(status, 0);
}

}  // namespace
