#include "data/emergency_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "class_state_test.h"
#include "data/class_file.h"
#include "fixtures/class_builder.h"
#include "platform/io_result.h"
#include "support/child_process.h"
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

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// When neither the class folder nor the current folder takes the work, the state folder does,
// made for the user alone: $XDG_STATE_HOME/tallyra, or ~/.local/state/tallyra without it; then
// the home folder. Numbers go on there as beside the class.
TEST_F(EmergencySaveTest, FoldersThatTakeNothingGiveWayToTheStateFolderThenTheHome) {
  struct Case {
    bool StateVariable;
    int Times;        // places that fail before one takes it
    bool TakenThere;  // a .save of the class is in the place already
    const char* Saved;
  };
  const Case cases[] = {
      {true, 2, false, "/state/tallyra/BIO.TY.save"},
      {true, 2, true, "/state/tallyra/BIO.TY.save.1"},
      {false, 2, false, "/home/.local/state/tallyra/BIO.TY.save"},
      {true, 3, false, "/home/BIO.TY.save"},
  };
  OpenChangedClass();
  for (const Case& c : cases) {
    std::filesystem::remove_all(Elsewhere.Path + "/state");
    std::filesystem::remove_all(Home() + "/.local");
    std::filesystem::remove(Home() + "/BIO.TY.save");
    if (c.StateVariable) {
      setenv("XDG_STATE_HOME", (Elsewhere.Path + "/state").c_str(), 1);
    } else {
      unsetenv("XDG_STATE_HOME");
    }
    if (c.TakenThere) {
      std::filesystem::create_directories(Elsewhere.Path + "/state/tallyra");
      WriteFile(Elsewhere.Path + "/state/tallyra/BIO.TY.save", "an earlier one");
    }
    ArmFileFault(TFileStep::Write, ENOSPC, c.Times);
    const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
    DisarmFileFaults();
    ASSERT_TRUE(saved);
    const std::string path = Elsewhere.Path + c.Saved;
    EXPECT_EQ(saved->Path, path) << c.Saved;
    EXPECT_EQ(saved->Code, 0) << c.Saved;
    EXPECT_EQ(ReadFile(path), RecordBytes(ClassRec)) << c.Saved;
    EXPECT_EQ(ModeOf(path), 0600u) << c.Saved;
    const std::string state = std::filesystem::path(path).parent_path();
    // A state folder the program made is the user's alone.
    if (c.Times == 2 && !c.TakenThere) {
      EXPECT_EQ(ModeOf(state), 0700u) << c.Saved;
    }
    if (!c.StateVariable) {
      EXPECT_EQ(ModeOf(Home() + "/.local"), 0700u);
    }
    EXPECT_EQ(ListDir("classes"), TNames{"BIO.TY"}) << c.Saved;
  }
}

// A class folder the user may not write, for real: the work goes to the state folder, and the
// failure of the last place that refused says what and why. Only where the test can be a user
// without root's rights, whom the folder's mode binds.
TEST_F(EmergencySaveTest, AReadOnlyClassFolderForAUserWithoutRootsRights) {
  OpenChangedClass();
  if (geteuid() == 0) {
    for (const std::string& path : {Dir.Path, Dir.Path + "/classes", Elsewhere.Path, Home()}) {
      ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0) << path;
    }
  }
  ASSERT_EQ(chmod("classes", 0555), 0);
  ASSERT_EQ(chmod(".", 0555), 0);
  const int result = RunInChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 255;
    const std::optional<TEmergencySave> saved = SaveUnsavedWork(Open);
    if (!saved || saved->Path != Elsewhere.Path + "/state/tallyra/BIO.TY.save") return 1;
    // With the state folder and the home read-only too, nothing takes it, and the home says why.
    chmod((Elsewhere.Path + "/state/tallyra").c_str(), 0500);
    chmod(Home().c_str(), 0500);
    const std::optional<TEmergencySave> none = SaveUnsavedWork(Open);
    if (!none || !none->Path.empty() || none->Code != ioAccessDenied) return 2;
    return none->Failure.Errno == EACCES && none->Failure.Path + "/" == Home() + "/" ? 0 : 3;
  });
  chmod("classes", 0755);
  chmod(".", 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ListDir("classes"), TNames{"BIO.TY"});
}

}  // namespace
