// What `cmake --install` puts under a prefix, with and without DESTDIR, and that the installed
// programs work from there.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "installed_tree.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"

namespace {

struct TInstall {
  const char* Name;
  const char* Prefix;   // under the scratch folder
  const char* DestDir;  // under the scratch folder, or nullptr
};

void PrintTo(const TInstall& install, std::ostream* os) {
  *os << install.Name;
}

std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
  }
  return files;
}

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
  const std::string term =
      ShellOutput("cd / && " + ShellQuoted(root / "bin/tallyra-report") + " term " +
                      ShellQuoted(root / "share/doc/tallyra/SAMPLE.TY") + " 2>&1",
                  &status);
  EXPECT_EQ(status, 0) << term;
  EXPECT_NE(term.find("     for Biology - Period 3\r\n"), std::string::npos) << term;
}

INSTANTIATE_TEST_SUITE_P(Prefixes, InstallTree,
                         testing::Values(TInstall{"Prefix", "usr", nullptr},
                                         TInstall{"PrefixWithABlank", "Tallyra programs", nullptr},
                                         TInstall{"DestDir", "opt/tallyra", "staging"}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

}  // namespace
