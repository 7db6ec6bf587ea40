#include "platform/folder_walk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/scratch_dir.h"

namespace {

bool SameFolder(int folder, const std::string& path) {
  struct stat held;
  struct stat named;
  return fstat(folder, &held) == 0 && stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

TEST(WalkToEntry, EndsInTheFolderThatHoldsTheEntry) {
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  ASSERT_EQ(mkdir("real", 0755), 0);
  WriteFile("real/A.TY", "");
  WriteFile("plain", "");
  ASSERT_EQ(symlink("real/A.TY", "LINK.TY"), 0);
  ASSERT_EQ(symlink("real", "DIRLINK"), 0);
  ASSERT_EQ(symlink(dir.Path.c_str(), "real/UP"), 0);
  ASSERT_EQ(symlink("real/NEW.TY", "DANGLING.TY"), 0);
  ASSERT_EQ(symlink("LOOP", "LOOP"), 0);
  constexpr TLinkRule Any = TLinkRule::FollowAny;
  constexpr TLinkRule All = TLinkRule::FollowAll;
  struct Case {
    const char* Path;
    TLinkRule Rule;
    int Error;
    const char* Folder;
    const char* Name;
  };
  const Case cases[] = {
      {"A.TY", Any, 0, ".", "A.TY"},
      {"real/", Any, 0, "real", "."},
      {"/", All, 0, "/", "."},
      {"real/../real/./A.TY", All, 0, "real", "A.TY"},
      {"LINK.TY", Any, 0, ".", "LINK.TY"},
      {"LINK.TY", All, 0, "real", "A.TY"},
      {"DIRLINK/A.TY", Any, 0, "real", "A.TY"},
      {"DIRLINK/UP/LINK.TY", All, 0, "real", "A.TY"},
      {"DANGLING.TY", All, 0, "real", "NEW.TY"},
      {"LOOP/A.TY", Any, ELOOP, "", ""},
      {"LOOP", All, ELOOP, "", ""},
      {"missing/A.TY", All, ENOENT, "", ""},
      {"plain/A.TY", Any, ENOTDIR, "", ""},
      {"plain/A.TY", All, ENOTDIR, "", ""},
      {"", Any, ENOENT, "", ""},
  };
  for (const Case& c : cases) {
    const char* rule = c.Rule == Any ? " following any" : " following all";
    const TFolderEntry entry = WalkToEntry(c.Path, c.Rule);
    EXPECT_EQ(entry.Error(), c.Error) << c.Path << rule;
    if (c.Error != 0) {
      EXPECT_EQ(entry.Folder(), -1) << c.Path << rule;
      continue;
    }
    EXPECT_TRUE(SameFolder(entry.Folder(), c.Folder)) << c.Path << rule;
    EXPECT_EQ(entry.Name(), c.Name) << c.Path << rule;
  }
}

}  // namespace
