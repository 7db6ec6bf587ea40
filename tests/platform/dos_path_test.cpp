/*
 * Checks how paths are made absolute, tested for existence and split into parts. The tests that
 * need a file system build files and links in a scratch folder, which is also where relative names
 * start, so its path fronts the expected results. Expanded paths are judged twice: by their text,
 * and by whether they open the same thing as the path they came from.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/deep_folder.h"
#include "support/scratch_dir.h"

namespace {

// What a path opens: the bytes of a file, or a mark for anything else.
std::string Opened(const std::string& path) {
  // stat follows links, so a link that loops or leads nowhere gives the same mark as a missing
  // name.
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return "(nothing)";
  return S_ISREG(info.st_mode) ? ReadFile(path) : "(not a file)";
}

}  // namespace

// The expanded path names the file that opening the path names: a ".." after a link leaves
// where the link leads, and one the file system cannot go through stays as written.
TEST(ExpandPath, NamesTheFileThatOpeningThePathNames) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  for (const char* folder : {"Sub.Dir", "real", "real/sub"}) ASSERT_EQ(mkdir(folder, 0755), 0);
  ASSERT_EQ(symlink("real/sub", "L"), 0);
  ASSERT_EQ(symlink("L", "C"), 0);
  ASSERT_EQ(symlink((dir.Path + "/real/sub").c_str(), "ABS"), 0);
  ASSERT_EQ(symlink("LOOP", "LOOP"), 0);
  WriteFile("X.TY", "top");
  WriteFile("real/X.TY", "real");
  WriteFile("real/sub/X.TY", "sub");
  WriteFile("plain", "");
  struct Case {
    const char* Path;
    std::string Full;
  };
  // C leads to L and L to real/sub, so C/.. is real and C/../X.TY becomes real/X.TY; striking out
  // "C/.." as text would give the top X.TY, which holds other bytes. A link with no ".." after it
  // keeps its name, as in L/X.TY.
  const Case cases[] = {
      {"period3.ty", dir.Path + "/period3.ty"},
      {"Sub.Dir/../Mixed/./A.TY", dir.Path + "/Mixed/A.TY"},
      {"a//b/", dir.Path + "/a/b"},
      {"", dir.Path},
      {"L/X.TY", dir.Path + "/L/X.TY"},
      {"L/../X.TY", dir.Path + "/real/X.TY"},
      {"C/../X.TY", dir.Path + "/real/X.TY"},
      {"ABS/../../X.TY", dir.Path + "/X.TY"},
      {"real/sub/../../L/../X.TY", dir.Path + "/real/X.TY"},
      {"missing/../X.TY", dir.Path + "/missing/../X.TY"},
      {"plain/../X.TY", dir.Path + "/plain/../X.TY"},
      {"LOOP/../X.TY", dir.Path + "/LOOP/../X.TY"},
      {"/../..", "/"},
      {"/", "/"},
  };
  for (const Case& c : cases) {
    const std::string expanded = ExpandPath(c.Path);
    EXPECT_EQ(expanded, c.Full) << c.Path;
    // The empty path expands to the current folder, but opening an empty path fails, so the two
    // cannot be compared.
    if (*c.Path != '\0') {
      EXPECT_EQ(Opened(expanded), Opened(c.Path)) << c.Path;
    }
  }
}

TEST(ExpandPath, CutsNothingFromALongPath) {
  const std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'n') + ".TY";
  EXPECT_EQ(ExpandPath(deep), deep);
}

// Beyond the system's path limit the names still lead where they lead, ".." too.
TEST(ExpandPath, ResolvesInAFolderOfAnyPathLength) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  const TDeepFolder deep;
  ASSERT_TRUE(deep.Ready);
  // HERE leads to the deep folder itself, so HERE/.. is that folder's parent; cancelling the two
  // names as text would wrongly leave the deep folder.
  ASSERT_EQ(symlinkat(".", deep.Fd, "HERE"), 0);
  deep.WriteFile("A.TY", "deep");
  const std::string parent = deep.Path.substr(0, deep.Path.rfind('/'));
  EXPECT_EQ(ExpandPath(deep.Path + "/HERE/../A.TY"), dir.Path + "/" + parent + "/A.TY");
  EXPECT_TRUE(PathExists(deep.Path + "/HERE/A.TY"));
  EXPECT_TRUE(PathExists(dir.Path + "/" + deep.Path + "/A.TY"));
  EXPECT_FALSE(PathExists(deep.Path + "/B.TY"));
}

TEST(PathExists, SeesFilesFoldersAndLinksThatLeadNowhere) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  WriteFile("A.TY", "");
  ASSERT_EQ(mkdir("D", 0755), 0);
  ASSERT_EQ(symlink("nowhere", "LINK"), 0);
  for (const char* there : {"A.TY", "D", "D/", "LINK", "./D/../A.TY"}) {
    EXPECT_TRUE(PathExists(there)) << there;
  }
  // The slash in "A.TY/" asks for a folder, which a regular file is not; "nowhere" is missing
  // although LINK, which points to it, counts as there.
  for (const char* missing : {"B.TY", "D/A.TY", "A.TY/", "nowhere", ""}) {
    EXPECT_FALSE(PathExists(missing)) << missing;
  }
}

TEST(SplitPath, SplitsOnlyTheLastComponentAtItsFirstDot) {
  struct Case {
    const char* Path;
    const char* Dir;
    const char* Name;
    const char* Ext;
  };
  // Dots in the folder part do not count, and a leading dot leaves the name empty. In these cases
  // the three parts joined give back the path.
  const Case cases[] = {
      {"/home/t/period3.TY", "/home/t/", "period3", ".TY"},
      {"/a.b/c", "/a.b/", "c", ""},
      {"/a.b/name.ty.bak", "/a.b/", "name", ".ty.bak"},
      {"period3", "", "period3", ""},
      {".TY", "", "", ".TY"},
      {"/dir/", "/dir/", "", ""},
  };
  for (const Case& c : cases) {
    const TPathParts parts = SplitPath(c.Path);
    EXPECT_EQ(parts.Dir, c.Dir) << c.Path;
    EXPECT_EQ(parts.Name, c.Name) << c.Path;
    EXPECT_EQ(parts.Ext, c.Ext) << c.Path;
  }
}
