// What `cmake --install` puts under a prefix, with and without DESTDIR, and that the installed
// programs work from there; and what `make install` says of the PATH.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "installed_tree.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"

namespace {

// One install to try. With DestDir null the tree lands at the prefix itself; otherwise the whole
// absolute prefix is repeated below the staging folder.
struct TInstall {
  const char* Name;
  const char* Prefix;   // under the scratch folder
  const char* DestDir;  // under the scratch folder, or nullptr
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TInstall; without it a failure would show the raw bytes of the struct.
void PrintTo(const TInstall& install, std::ostream* os) {
  *os << install.Name;
}

// Paths come back relative to the root, so trees under different prefixes can be compared with the
// same InstalledFiles. Folders are left out, so an empty one goes unnoticed. A root that does not
// exist makes the iterator throw, which fails the test.
std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
  }
  return files;
}

// Looks at the execute bit for others: a program that only its owner or group may run does not
// pass, nor does a file that stat cannot find.
bool Executable(const std::filesystem::path& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) != 0;
}

class InstallTree : public testing::TestWithParam<TInstall> {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch.Ready); }
  TScratchDir scratch{false};
};

TEST_P(InstallTree, HoldsTheProgramsHelpManualPagesAndDocumentation) {
  const std::string prefix = scratch.Path + "/" + GetParam().Prefix;
  const std::string destDir =
      GetParam().DestDir == nullptr ? "" : scratch.Path + "/" + GetParam().DestDir;
  ASSERT_EQ(InstallBuild(prefix, destDir), "");
  // Joined as strings, because the path operator / would drop destDir in front of an absolute
  // prefix. For the DestDir case the root is <scratch>/staging<scratch>/opt/tallyra.
  const std::filesystem::path root = destDir + prefix;
  EXPECT_EQ(FilesUnder(root), InstalledFiles);
  EXPECT_TRUE(Executable(root / "bin/tallyra"));
  EXPECT_TRUE(Executable(root / "bin/tallyra-report"));
  EXPECT_TRUE(Executable(root / "bin/tallyra-roster"));
  EXPECT_EQ(ReadFile(root / "share/tallyra/TALYRA.HLP"), ReadFile(TALLYRA_BUILD_DIR "/TALYRA.HLP"));
  EXPECT_EQ(ReadFile(root / "share/doc/tallyra/SAMPLE.TY"),
            ReadFile(TALLYRA_BUILD_DIR "/SAMPLE.TY"));
  // The installed tool, run from elsewhere, reads the installed sample.
  int status = -1;
  // Started from / so that nothing is found by way of the current folder, and quoted because one
  // prefix holds a blank. Error output is caught too, to be shown if the run fails.
  const std::string term =
      ShellOutput("cd / && " + ShellQuoted(root / "bin/tallyra-report") + " term " +
                      ShellQuoted(root / "share/doc/tallyra/SAMPLE.TY") + " 2>&1",
                  &status);
  EXPECT_EQ(status, 0) << term;
  EXPECT_NE(term.find("     for Biology - Period 3\r\n"), std::string::npos) << term;
}

// The last argument turns Name into part of the test's name, where GoogleTest takes only letters,
// digits and underscores; a blank may stand in Prefix but not in Name.
INSTANTIATE_TEST_SUITE_P(Prefixes, InstallTree,
                         testing::Values(TInstall{"Prefix", "usr", nullptr},
                                         TInstall{"PrefixWithABlank", "Tallyra programs", nullptr},
                                         TInstall{"DestDir", "opt/tallyra", "staging"}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

struct TPathCase {
  const char* Name;
  const char* Prefix;    // under the scratch folder, which is HOME
  bool OnThePath;        // whether PATH holds PREFIX/bin
  const char* Profile;   // ~/.profile, or nullptr for none
  const char* Expected;  // what is said after the line that names the prefix; @ stands for it
};

void PrintTo(const TPathCase& c, std::ostream* os) {
  *os << c.Name;
}

// Debian's own ~/.profile puts ~/.local/bin on the PATH at login, when the folder is there.
constexpr const char* DebianProfile =
    "if [ -d \"$HOME/.local/bin\" ] ; then\n    PATH=\"$HOME/.local/bin:$PATH\"\nfi\n";

class InstallScript : public testing::TestWithParam<TPathCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch.Ready); }

  // A shell line run with HOME the scratch folder and PREFIX/bin on the PATH or not.
  std::string Run(const std::string& line, bool onThePath, const std::string& bin, int* status) {
    // The prefix's bin goes in front, so its tools are found before others of the same name.
    const std::string path = (onThePath ? bin + ":" : "") + std::getenv("PATH");
    // The braces make 2>&1 cover the whole line, even one joined with &&. HOME is exported so that
    // the script started here sees the scratch folder's .profile and not the user's own.
    return ShellOutput("cd / && export HOME=" + ShellQuoted(scratch.Path) +
                           " PATH=" + ShellQuoted(path) + " && { " + line + "; } 2>&1",
                       status);
  }

  TScratchDir scratch{false};
};

TEST_P(InstallScript, InstallsUnderThePrefixAndSaysWhetherItIsOnThePath) {
  const TPathCase& c = GetParam();
  const std::string prefix = scratch.Path + "/" + c.Prefix;
  // Has to be there before the script runs, since what the script says depends on it.
  if (c.Profile != nullptr) WriteFile(scratch.Path + "/.profile", c.Profile);
  int status = -1;
  const std::string said = Run("bash " + ShellQuoted(TALLYRA_SOURCE_DIR "/scripts/install.sh") +
                                   " " + ShellQuoted(TALLYRA_BUILD_DIR) + " " + ShellQuoted(prefix),
                               c.OnThePath, prefix + "/bin", &status);
  ASSERT_EQ(status, 0) << said;
  std::string expected = c.Expected;
  // Puts the prefix in place of each @. The search starts again from the front every time, so it
  // ends only while the prefix itself holds no @.
  for (size_t at; (at = expected.find('@')) != std::string::npos;) expected.replace(at, 1, prefix);
  EXPECT_EQ(said, "Installed Tallyra in " + prefix +
                      ": the programs in bin, their manual pages in share/man.\n" + expected);
  EXPECT_EQ(FilesUnder(prefix), InstalledFiles);
  if (c.OnThePath) {
    // The full path in the answer shows that the shell found the copy under this prefix.
    EXPECT_EQ(Run("command -v tallyra-report && tallyra-report --version", true, prefix + "/bin",
                  &status),
              prefix + "/bin/tallyra-report\ntallyra-report 1.1\n");
  }
}

// The last two cases share one profile but differ in prefix: that profile names only ~/.local/bin,
// so for the other folder the script still asks for a line to be added.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallScript,
    testing::Values(
        TPathCase{"OnThePath", ".local", true, nullptr,
                  "@/bin is on your PATH: tallyra, tallyra-report and tallyra-roster start from "
                  "any folder.\n"},
        TPathCase{"NotOnThePath", ".local", false, nullptr,
                  "@/bin is not on your PATH. Add this line to ~/.profile, then log in again:\n"
                  "    export PATH=\"$HOME/.local/bin:$PATH\"\n"},
        TPathCase{"TheProfileAddsItAtTheNextLogin", ".local", false, DebianProfile,
                  "@/bin is not on your PATH yet; ~/.profile puts it there when you next log in.\n"
                  "Until then, in this shell:  export PATH=\"$HOME/.local/bin:$PATH\"\n"},
        TPathCase{"APrefixWithABlankNotOnThePath", "Tallyra programs", false, DebianProfile,
                  "@/bin is not on your PATH. Add this line to ~/.profile, then log in again:\n"
                  "    export PATH=\"$HOME/Tallyra programs/bin:$PATH\"\n"}),
    [](const auto& instance) { return std::string(instance.param.Name); });

}  // namespace
