// The Debian package that cpack makes of this build: its name, its files, its dependencies as
// the linked libraries give them, and a clean install, run and removal with dpkg. Installing
// goes into the machine's own /usr, so that part runs only as root, only where nothing of the
// package is there yet, and one run at a time on a machine; it leaves the machine as it was.
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "installed_tree.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

bool Found(const std::string& tool) {
  int status = -1;
  ShellOutput("command -v " + ShellQuoted(tool) + " >/dev/null 2>&1", &status);
  return status == 0;
}

// The package names of a Depends field, without versions and with each alternative.
std::set<std::string> DependedOn(const std::string& field) {
  std::set<std::string> names;
  std::string name;
  bool inName = true;
  for (char c : field + ",") {
    if (c == ',' || c == '|') {
      if (!name.empty()) names.insert(name);
      name.clear();
      inName = true;
    } else if (c == ' ' && !name.empty()) {
      inName = false;
    } else if (c != ' ' && inName) {
      name += c;
    }
  }
  return names;
}

// The libraries the program names itself, as the ELF file's NEEDED entries give them.
std::set<std::string> NeededLibraries(const std::string& program) {
  std::set<std::string> needed;
  std::istringstream dynamic(ShellOutput("readelf -d " + ShellQuoted(program)));
  for (std::string line; std::getline(dynamic, line);) {
    const size_t open = line.find("(NEEDED)");
    const size_t start = line.find('[');
    if (open != std::string::npos && start != std::string::npos) {
      needed.insert(line.substr(start + 1, line.find(']', start) - start - 1));
    }
  }
  return needed;
}

// The packages that hold the shared libraries the program loads, as dpkg knows them: those it
// names itself when `direct`, else every one, the libraries' own libraries too.
std::set<std::string> PackagesOfLibraries(const std::string& program, bool direct) {
  const std::set<std::string> needed = NeededLibraries(program);
  std::set<std::string> packages;
  std::istringstream ldd(ShellOutput("ldd " + ShellQuoted(program)));
  for (std::string line; std::getline(ldd, line);) {
    const size_t arrow = line.find("=> ");
    const size_t start = arrow != std::string::npos ? arrow + 3 : line.find('/');
    if (start == std::string::npos || line.compare(start, 1, "/") != 0) continue;
    const size_t name = line.find_first_not_of(" \t");
    if (direct && !needed.contains(line.substr(name, line.find(' ', name) - name))) continue;
    const std::string library = line.substr(start, line.find(' ', start) - start);
    // With /lib merged into /usr/lib, dpkg may know the file under either name, or only under
    // the name of the file its link leads to.
    const std::string owner = ShellOutput(
        "{ dpkg -S " + ShellQuoted(library) + " || dpkg -S " + ShellQuoted("/usr" + library) +
        " || dpkg -S \"$(readlink -f " + ShellQuoted(library) + ")\"; } 2>/dev/null");
    EXPECT_NE(owner, "") << "no package holds " << library;
    if (!owner.empty()) packages.insert(owner.substr(0, owner.find(':')));
  }
  return packages;
}

// The packages and all that they depend on in turn, as the packages installed here say.
std::set<std::string> WithWhatTheyBring(std::set<std::string> packages) {
  std::map<std::string, std::string> dependsOf;
  std::istringstream installed(
      ShellOutput("dpkg-query -W -f='${Package}\\t${Pre-Depends}, ${Depends}\\n'"));
  for (std::string line; std::getline(installed, line);) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) dependsOf[line.substr(0, tab)] += line.substr(tab + 1) + ",";
  }
  std::vector<std::string> unseen(packages.begin(), packages.end());
  while (!unseen.empty()) {
    const std::string package = unseen.back();
    unseen.pop_back();
    for (std::string brought : DependedOn(dependsOf[package])) {
      brought = brought.substr(0, brought.find(':'));
      if (packages.insert(brought).second) unseen.push_back(brought);
    }
  }
  return packages;
}

class DebianPackage : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "file"}) {
      if (!Found(tool)) {
        GTEST_SKIP() << "no " << tool << " to make and read a Debian package with; "
                     << "scripts/bootstrap.sh installs it on Debian";
      }
    }
    ASSERT_TRUE(scratch.Ready);
    int status = -1;
    const std::string said = ShellOutput(
        "cd " + ShellQuoted(TALLYRA_BUILD_DIR) + " && " + ShellQuoted(TALLYRA_CPACK) +
            " -G DEB --config CPackConfig.cmake -B " + ShellQuoted(scratch.Path) + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << said;
    const std::string architecture = Trimmed(ShellOutput("dpkg --print-architecture"));
    package = scratch.Path + "/tallyra_" TALLYRA_VERSION "_" + architecture + ".deb";
    ASSERT_TRUE(std::filesystem::is_regular_file(package))
        << "no " << package << " among:\n"
        << ShellOutput("ls " + ShellQuoted(scratch.Path));
  }

  std::string Field(const std::string& name) {
    return Trimmed(ShellOutput("dpkg-deb -f " + ShellQuoted(package) + " " + name));
  }

  TScratchDir scratch{false};
  std::string package;
};

TEST_F(DebianPackage, HoldsTheInstalledFilesUnderUsrAndDependsOnTheLibrariesItLinks) {
  EXPECT_EQ(Field("Package"), "tallyra");
  EXPECT_EQ(Field("Version"), TALLYRA_VERSION);
  std::set<std::string> files;
  for (const std::string& file : InstalledFiles) files.insert("./usr/" + file);
  std::set<std::string> packed;
  std::istringstream listing(ShellOutput("dpkg-deb -c " + ShellQuoted(package)));
  for (std::string line; std::getline(listing, line);) {
    if (line.starts_with("-")) packed.insert(line.substr(line.find("./")));
  }
  EXPECT_EQ(packed, files);
  // The libraries a program names itself are depended on by name; the ones they load in turn
  // come with the packages of those.
  const std::set<std::string> depends = DependedOn(Field("Depends"));
  const std::set<std::string> brought = WithWhatTheyBring(depends);
  for (const char* program :
       {TALLYRA_BUILD_DIR "/tallyra", TALLYRA_REPORT_PROGRAM, TALLYRA_ROSTER_PROGRAM}) {
    for (const std::string& library : PackagesOfLibraries(program, true)) {
      EXPECT_TRUE(depends.contains(library))
          << library << " of " << program << " is not in " << Field("Depends");
    }
    for (const std::string& library : PackagesOfLibraries(program, false)) {
      EXPECT_TRUE(brought.contains(library))
          << library << " of " << program << " comes with nothing in " << Field("Depends");
    }
  }
}

TEST_F(DebianPackage, InstallsRunsAndRemovesCleanly) {
  if (geteuid() != 0) GTEST_SKIP() << "installing a package with dpkg needs root";
  // Another build's run of this test waits here for the machine's /usr.
  const int lock = open("/tmp/tallyra-package-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  int status = -1;
  ShellOutput("dpkg-query -W tallyra >/dev/null 2>&1", &status);
  if (status == 0) GTEST_SKIP() << "a tallyra package is on this machine; the test keeps off it";
  for (const std::string& file : InstalledFiles) {
    if (std::filesystem::exists("/usr/" + file)) {
      GTEST_SKIP() << "/usr/" << file << " is on this machine; the test keeps off it";
    }
  }

  const std::string installed = ShellOutput("dpkg -i " + ShellQuoted(package) + " 2>&1", &status);
  // Whatever fails below, the machine gets its /usr back.
  struct TRemoval {
    ~TRemoval() { ShellOutput("dpkg-query -W tallyra >/dev/null 2>&1 && dpkg -P tallyra 2>&1"); }
  } removal;
  ASSERT_EQ(status, 0) << installed;
  EXPECT_EQ(Trimmed(ShellOutput("dpkg-query -W -f='${Status}' tallyra")), "install ok installed");
  EXPECT_EQ(ShellOutput("cd / && /usr/bin/tallyra-report --version", &status),
            "tallyra-report 1.1\n");
  EXPECT_EQ(status, 0);
  const std::string term =
      ShellOutput("cd / && /usr/bin/tallyra-report term /usr/share/doc/tallyra/SAMPLE.TY", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(term.find("     for Biology - Period 3\r\n"), std::string::npos) << term;
  EXPECT_EQ(ShellOutput("cd / && /usr/bin/tallyra-roster --version", &status),
            "tallyra-roster 1.1\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ShellOutput("man -w tallyra tallyra-report tallyra-roster"),
            "/usr/share/man/man1/tallyra.1\n/usr/share/man/man1/tallyra-report.1\n"
            "/usr/share/man/man1/tallyra-roster.1\n");

  const std::string removed = ShellOutput("dpkg -r tallyra 2>&1", &status);
  ASSERT_EQ(status, 0) << removed;
  ShellOutput("dpkg-query -W tallyra >/dev/null 2>&1", &status);
  EXPECT_NE(status, 0) << "dpkg still knows the package after its removal";
  for (const std::string& file : InstalledFiles) {
    EXPECT_FALSE(std::filesystem::exists("/usr/" + file)) << "/usr/" << file;
  }
  EXPECT_FALSE(std::filesystem::exists("/usr/share/tallyra"));
  EXPECT_FALSE(std::filesystem::exists("/usr/share/doc/tallyra"));
}

}  // namespace
