#include "data/rescued_work.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "class_state_test.h"
#include "fixtures/class_builder.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"

namespace {

constexpr time_t ClassWritten = 1714741200;

class RescuedWorkTest : public ClassStateTest {
 protected:
  void SetUp() override {
    ClassStateTest::SetUp();
    ASSERT_TRUE(Dir.Ready);
    ASSERT_TRUE(Elsewhere.Ready);
    std::filesystem::create_directories(State());
    std::filesystem::create_directories(Home());
    setenv("HOME", Home().c_str(), 1);
    setenv("XDG_STATE_HOME", (Elsewhere.Path + "/state").c_str(), 1);
    TClassBuilder b(Open, "Algebra");
    b.Student("Abel, Ann");
    b.Assignment(1, "Quiz", 10, 1);
    Original = RecordBytes(ClassRec);
    WriteAt("ALG.TY", Original, 0);
    ClassRec.Term(1).Score(1, 1) = 9;
    Kept = RecordBytes(ClassRec);
  }

  std::string Home() const { return Elsewhere.Path + "/home"; }
  std::string State() const { return Elsewhere.Path + "/state/tallyra"; }

  // A file whose time is `minutes` after the class file was written.
  static void WriteAt(const std::string& path, const std::string& bytes, int minutes) {
    WriteFile(path, bytes);
    const timespec when[2] = {{ClassWritten + minutes * 60, 0}, {ClassWritten + minutes * 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << path;
  }

  static std::vector<std::string> Paths(const std::vector<TKnownClassFile>& found) {
    std::vector<std::string> paths;
    for (const TKnownClassFile& file : found) paths.push_back(file.Path);
    return paths;
  }

  TScratchDir Dir;
  TScratchDir Elsewhere{false};
  TSavedVariable SavedHome{"HOME"};
  TSavedVariable SavedState{"XDG_STATE_HOME"};
  std::string Original;
  std::string Kept;
};

// Every place that takes rescued work is looked in; only files named as the rescue names them,
// kept after the class file was written, count, the newest first. A class file that is gone
// has every one of them.
TEST_F(RescuedWorkTest, TheKeptWorkNewerThanTheClassFileNewestFirst) {
  WriteAt("ALG.TY.save", Kept, 20);
  WriteAt("ALG.TY.save.3", Kept, 30);
  WriteAt("ALG.TY.save.1", Kept, -10);
  WriteAt(State() + "/ALG.TY.save", Kept, 10);
  WriteAt(Home() + "/ALG.TY.save.2", Kept, 40);
  for (const char* other : {"ALG.TY.save.01", "ALG.TY.saved", "ALG.TY.save.x", "GEO.TY.save"}) {
    WriteAt(other, Kept, 50);
  }
  ASSERT_EQ(symlink("ALG.TY.save", "ALG.TY.save.4"), 0);
  ASSERT_EQ(mkdir("ALG.TY.save.5", 0755), 0);
  const std::string here = Dir.Path + "/";
  EXPECT_EQ(Paths(FindRescuedWork("ALG.TY")),
            (std::vector<std::string>{Home() + "/ALG.TY.save.2", here + "ALG.TY.save.3",
                                      here + "ALG.TY.save", State() + "/ALG.TY.save"}));
  unlink("ALG.TY");
  EXPECT_EQ(Paths(FindRescuedWork("ALG.TY")).size(), 5u);
}

// The kept work opens in the class file's place: changed, saved to the class file as the
// two-writer check knows it, and its .save file goes once that save has succeeded.
TEST_F(RescuedWorkTest, TheKeptWorkOpensInTheClassFilesPlace) {
  WriteAt(State() + "/ALG.TY.save", Kept, 10);
  const std::vector<TKnownClassFile> found = FindRescuedWork("ALG.TY");
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(LoadRescuedWork(Host, Open, found[0], "ALG.TY").Done());
  EXPECT_TRUE(ClassOpen);
  EXPECT_TRUE(ClassChanged);
  EXPECT_EQ(ClassFileName, Dir.Path + "/ALG.TY");
  EXPECT_EQ(RecordBytes(ClassRec), Kept);
  ASSERT_TRUE(Open.KnownFile);
  EXPECT_EQ(Open.KnownFile->Stamp, StampAt("ALG.TY"));
  ASSERT_TRUE(Open.SavedRecord);
  EXPECT_EQ(RecordBytes(*Open.SavedRecord), Original);
  // A save that fails leaves the kept work where it is.
  chmod("ALG.TY", 0444);
  Save();
  EXPECT_EQ(ReadFile(State() + "/ALG.TY.save"), Kept);
  chmod("ALG.TY", 0644);
  Save();
  EXPECT_EQ(ReadFile("ALG.TY"), Kept);
  EXPECT_TRUE(ListDir(State()).empty());
}

// Only the very file that was found is removed; another put in its place since stays.
TEST_F(RescuedWorkTest, RemovingTakesOnlyTheFileThatWasFound) {
  WriteAt("ALG.TY.save", Kept, 10);
  const std::vector<TKnownClassFile> found = FindRescuedWork("ALG.TY");
  ASSERT_EQ(found.size(), 1u);
  unlink("ALG.TY.save");
  WriteAt("ALG.TY.save", "another file", 20);
  EXPECT_TRUE(RemoveRescuedWork(found[0]));
  EXPECT_EQ(ReadFile("ALG.TY.save"), "another file");
  const std::vector<TKnownClassFile> again = FindRescuedWork("ALG.TY");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(RemoveRescuedWork(again[0]));
  EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
}

}  // namespace
