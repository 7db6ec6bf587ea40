#include "data/emergency_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "class_state_test.h"
#include "data/class_file.h"
#include "fixtures/class_builder.h"
#include "platform/io_result.h"
#include "support/file_faults.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"

namespace {

using TNames = std::vector<std::string>;

class EmergencySaveTest : public ClassStateTest {
 protected:
  void SetUp() override {
    ClassStateTest::SetUp();
    ASSERT_TRUE(Dir.Ready);
    ASSERT_TRUE(Elsewhere.Ready);
    ASSERT_EQ(mkdir("classes", 0755), 0);
    // The user's own places for the work are the test's: a home and a state folder elsewhere.
    ASSERT_EQ(mkdir(Home().c_str(), 0755), 0);
    setenv("HOME", Home().c_str(), 1);
    setenv("XDG_STATE_HOME", (Elsewhere.Path + "/state").c_str(), 1);
  }
  void TearDown() override { DisarmFileFaults(); }

  // Biology, loaded from classes/BIO.TY and then changed: a score entered, unsaved.
  void OpenChangedClass() {
    TClassBuilder b(Open, "Biology");
    const int16_t abel = b.Student("Abel, Ann");
    const int16_t quiz = b.Assignment(1, "Quiz 1", 10, 1);
    Original = RecordBytes(ClassRec);
    WriteFile("classes/BIO.TY", Original);
    ClassFileName = "classes/BIO.TY";
    Load();
    ASSERT_TRUE(ClassOpen);
    ClassRec.Term(1).Score(abel, quiz) = 7;
    ClassChanged = true;
  }

  std::string Home() const { return Elsewhere.Path + "/home"; }

  TScratchDir Dir;
  TScratchDir Elsewhere{false};
  TSavedVariable SavedHome{"HOME"};
  TSavedVariable SavedState{"XDG_STATE_HOME"};
  std::string Original;
};

TEST_F(EmergencySaveTest, TheChangedClassGoesBesideItsFileForItsOwnerAlone) {
  OpenChangedClass();
  const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Path, Dir.Path + "/classes/BIO.TY.save");
  EXPECT_EQ(ReadFile("classes/BIO.TY.save"), RecordBytes(ClassRec));
  EXPECT_EQ(FileMode("classes/BIO.TY.save"), 0600u);
  EXPECT_EQ(ReadFile("classes/BIO.TY"), Original);
  // The class in memory is as it was: still open, changed, and of its own file.
  EXPECT_TRUE(ClassOpen);
  EXPECT_TRUE(ClassChanged);
  EXPECT_EQ(ClassFileName, Dir.Path + "/classes/BIO.TY");
  EXPECT_FALSE(IOPending());
}

// The program may be cut short between a step and its check: the code that step left must not
// stop the work from being written.
TEST_F(EmergencySaveTest, ACodeLeftPendingByAnEarlierStepStopsNothing) {
  OpenChangedClass();
  SetIOResult(ioDiskReadError);
  const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Path, Dir.Path + "/classes/BIO.TY.save");
  EXPECT_EQ(ReadFile("classes/BIO.TY.save"), RecordBytes(ClassRec));
  EXPECT_FALSE(IOPending());
}

// Names already taken, by files, a link or a folder, stay as they are; the work takes the
// first number free.
TEST_F(EmergencySaveTest, ATakenNameGetsTheNextNumberAndNothingIsWrittenOver) {
  OpenChangedClass();
  WriteFile("classes/BIO.TY.save", "an earlier one");
  ASSERT_EQ(symlink("BIO.TY", "classes/BIO.TY.save.1"), 0);
  ASSERT_EQ(mkdir("classes/BIO.TY.save.2", 0755), 0);
  const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Path, Dir.Path + "/classes/BIO.TY.save.3");
  EXPECT_EQ(ReadFile("classes/BIO.TY.save.3"), RecordBytes(ClassRec));
  EXPECT_EQ(ReadFile("classes/BIO.TY.save"), "an earlier one");
  EXPECT_EQ(ReadFile("classes/BIO.TY"), Original);
  EXPECT_EQ(ListDir("classes"),
            (TNames{"BIO.TY", "BIO.TY.save", "BIO.TY.save.1", "BIO.TY.save.2", "BIO.TY.save.3"}));
}

TEST_F(EmergencySaveTest, AClassWithoutAFileGoesToUntitledInTheCurrentFolder) {
  TClassBuilder b(Open, "New class");
  ClassOpen = true;
  ClassChanged = true;
  const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Path, Dir.Path + "/UNTITLED.TY.save");
  EXPECT_EQ(ReadFile("UNTITLED.TY.save"), RecordBytes(ClassRec));
  EXPECT_EQ(ListDir(), (TNames{"UNTITLED.TY.save", "classes"}));
}

// A folder that takes no file (full, broken, read-only) gives way to the current folder; when
// that and the user's own places fail as well, the code says why.
TEST_F(EmergencySaveTest, AFolderThatTakesNoFileGivesWayToTheCurrentFolder) {
  struct Case {
    TFileStep Step;
    int Error;
    int Times;
    const char* Saved;
    int Code;
  };
  const Case cases[] = {
      {TFileStep::Open, EROFS, 1, "BIO.TY.save", 0},
      {TFileStep::Write, ENOSPC, 1, "BIO.TY.save", 0},
      {TFileStep::Sync, EIO, 1, "BIO.TY.save", 0},
      {TFileStep::Write, 0, 4, nullptr, ioDiskWriteError},
      {TFileStep::SyncFolder, EDQUOT, 4, nullptr, ioDiskWriteError},
  };
  OpenChangedClass();
  for (const Case& c : cases) {
    unlink("BIO.TY.save");
    ArmFileFault(c.Step, c.Error, c.Times);
    const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
    DisarmFileFaults();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Path, c.Saved ? Dir.Path + "/" + c.Saved : "") << c.Error;
    EXPECT_EQ(saved->Code, c.Code) << c.Error;
    EXPECT_EQ(ListDir("classes"), TNames{"BIO.TY"}) << c.Error;
    const TNames here = c.Saved ? TNames{"BIO.TY.save", "classes"} : TNames{"classes"};
    EXPECT_EQ(ListDir(), here) << c.Error;
    if (c.Saved) {
      EXPECT_EQ(ReadFile(c.Saved), RecordBytes(ClassRec)) << c.Error;
    }
  }
}

TEST_F(EmergencySaveTest, NothingIsWrittenWhenNothingNeedsSaving) {
  OpenChangedClass();
  ClassChanged = false;
  EXPECT_FALSE(SaveUnsavedWork(Open));
  ClassOpen = false;
  ClassChanged = true;
  EXPECT_FALSE(SaveUnsavedWork(Open));
  EXPECT_EQ(ListDir("classes"), TNames{"BIO.TY"});
  EXPECT_EQ(ListDir(), TNames{"classes"});
}

}  // namespace
