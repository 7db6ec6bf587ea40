/*
 * Checks the walk that turns a path into an open folder and the name of an entry in it, or into an
 * errno value. A first table covers where the walk ends under the two link rules, including loops,
 * missing folders and files used as folders. A second, which needs root to give links away, covers
 * whose links a trusting walk follows.
 */
#include "platform/folder_walk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/scratch_dir.h"

namespace {

// Device and inode number together identify a folder, so the spelling of the path does not matter;
// a descriptor of -1 makes fstat fail and gives false.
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
  constexpr TLinkRule Trusted = TLinkRule::FollowTrusted;
  struct Case {
    const char* Path;
    TLinkRule Rule;
    int Error;
    const char* Folder;
    const char* Name;
  };
  // The rules differ on the last name: following any leaves LINK.TY as the entry, while following
  // trusted links goes on to A.TY in real. The entry itself may be missing, as NEW.TY is, but a
  // missing folder on the way is ENOENT. A path that ends in a folder gives the name ".".
  const Case cases[] = {
      {"A.TY", Any, 0, ".", "A.TY"},
      {"real/", Any, 0, "real", "."},
      {"/", Trusted, 0, "/", "."},
      {"real/../real/./A.TY", Trusted, 0, "real", "A.TY"},
      {"LINK.TY", Any, 0, ".", "LINK.TY"},
      {"LINK.TY", Trusted, 0, "real", "A.TY"},
      {"DIRLINK/A.TY", Any, 0, "real", "A.TY"},
      {"DIRLINK/UP/LINK.TY", Trusted, 0, "real", "A.TY"},
      {"DANGLING.TY", Trusted, 0, "real", "NEW.TY"},
      {"LOOP/A.TY", Any, ELOOP, "", ""},
      {"LOOP", Trusted, ELOOP, "", ""},
      {"missing/A.TY", Trusted, ENOENT, "", ""},
      {"plain/A.TY", Any, ENOTDIR, "", ""},
      {"plain/A.TY", Trusted, ENOTDIR, "", ""},
      {"", Any, ENOENT, "", ""},
  };
  for (const Case& c : cases) {
    const char* rule = c.Rule == Any ? " following any" : " following trusted links";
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

// Only a link of the user walking or of the folder's owner is followed by a trusting walk; a
// walk that leaves links to the system follows every one.
TEST(WalkToEntry, FollowsOnlyLinksOfTrustedOwnersWhenAskedTo) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make links of other users here";
  TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  ASSERT_EQ(mkdir("real", 0755), 0);
  WriteFile("real/A.TY", "");
  ASSERT_EQ(mkdir("theirs", 0777), 0);
  ASSERT_EQ(chown("theirs", 65534, 65534), 0);
  struct Case {
    const char* Link;
    uid_t Owner;
    bool Trusted;
  };
  // The walk runs as root. User 65534 owns the folder theirs, so that user's link is followed
  // there, but not at the top, where 65534 is neither the walker nor the folder's owner.
  const Case cases[] = {
      {"MINE", 0, true},
      {"PLANTED", 65534, false},
      {"theirs/MINE", 0, true},
      {"theirs/OWNERS", 65534, true},
      {"theirs/PLANTED", 65533, false},
  };
  for (const Case& c : cases) {
    const std::string link = c.Link;
    // A link's target is read from the folder that holds the link, so one inside theirs must climb
    // out first.
    const std::string target = link.find('/') == std::string::npos ? "real" : "../real";
    ASSERT_EQ(symlink(target.c_str(), c.Link), 0);
    ASSERT_EQ(lchown(c.Link, c.Owner, c.Owner), 0);
    // The second path makes sure that a ".." after a link does not get round the owner check.
    for (const std::string& path : {link + "/A.TY", link + "/.."}) {
      const TFolderEntry trusting = WalkToEntry(path, TLinkRule::FollowTrusted);
      EXPECT_EQ(trusting.Error(), c.Trusted ? 0 : EACCES) << path;
      EXPECT_EQ(WalkToEntry(path, TLinkRule::FollowAny).Error(), 0) << path;
    }
    const TFolderEntry last = WalkToEntry(link, TLinkRule::FollowTrusted);
    EXPECT_EQ(last.Error(), c.Trusted ? 0 : EACCES) << link << " as the last name";
  }
}

}  // namespace
