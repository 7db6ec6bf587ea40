#include "platform/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/ending_signals.h"
#include "platform/file_stamp.h"
#include "platform/io_result.h"
#include "support/child_process.h"
#include "support/deep_folder.h"
#include "support/file_fault_cases.h"
#include "support/file_faults.h"
#include "support/file_size_limit.h"
#include "support/recording_file_calls.h"
#include "support/scratch_dir.h"

namespace {

constexpr std::size_t Size = 64;

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ready);
    IOResult();
  }
  void TearDown() override {
    DisarmFileFaults();
    IOResult();
  }

  static int OpenDescriptors() {
    int count = 0;
    DIR* fds = opendir("/proc/self/fd");
    while (readdir(fds) != nullptr) ++count;
    closedir(fds);
    return count;
  }
  // Saves Record as the new content of `path`, as a class is saved; the code the steps leave.
  int Replace(const std::string& path) const {
    TRecordFile file(Size);
    file.Assign(path);
    file.Rewrite();
    file.Write(Record.data());
    file.Close();
    return IOResult();
  }
  // Writes Record to `path` as a new file, as unsaved work is kept; the code the steps leave.
  int Create(const std::string& path) const {
    TRecordFile file(Size);
    file.Assign(path);
    file.CreateNew();
    file.Write(Record.data());
    file.Close();
    return IOResult();
  }
  // Reads the first record of `path` into `buffer`, as a class is loaded; the code it leaves.
  static int Load(const std::string& path, std::string& buffer,
                  TFileAccess access = TFileAccess::ReadWrite) {
    TRecordFile file(Size);
    buffer.assign(Size, '\0');
    file.Assign(path);
    file.Reset(access);
    file.Read(buffer.data());
    file.Close();
    return IOResult();
  }

  TScratchDir Dir;
  const std::string Record = std::string(Size / 2, 'a') + std::string(Size / 2, 'b');
  const std::string Old = std::string(Size, 'o');
};

TEST_F(RecordFileTest, ReadsTheFirstRecordOfAFileOfAtLeastOneRecord) {
  for (const std::string& content : {Record, Record + "tail"}) {
    WriteFile("R.TY", content);
    std::string buffer;
    EXPECT_EQ(Load("R.TY", buffer), 0);
    EXPECT_EQ(buffer, Record);
  }
}

TEST_F(RecordFileTest, OpeningFailuresGiveDosCodes) {
  WriteFile("RO.TY", Old);
  chmod("RO.TY", 0444);
  WriteFile("plain", Old);
  mkdir("D.TY", 0755);
  struct Case {
    const char* Path;
    bool Create;
    int Code;
  };
  const Case cases[] = {
      {"MISSING.TY", false, ioFileNotFound}, {"none/X.TY", true, ioPathNotFound},
      {"plain/X.TY", false, ioPathNotFound}, {"plain/X.TY", true, ioPathNotFound},
      {"RO.TY", false, ioAccessDenied},      {"RO.TY", true, ioAccessDenied},
      {"D.TY", false, ioAccessDenied},       {"D.TY", true, ioAccessDenied},
      {"", false, ioPathNotFound},
  };
  for (const Case& c : cases) {
    TRecordFile file(Size);
    file.Assign(c.Path);
    if (c.Create) {
      file.Rewrite();
    } else {
      file.Reset();
    }
    EXPECT_EQ(IOResult(), c.Code) << c.Path << (c.Create ? " create" : " open");
    EXPECT_FALSE(file.IsOpen()) << c.Path;
    file.Close();
    EXPECT_EQ(IOResult(), 0) << "closing after a failure reports nothing more";
  }
  EXPECT_EQ(ReadFile("RO.TY"), Old);
  EXPECT_EQ(ListDir(), (std::vector<std::string>{"D.TY", "RO.TY", "plain"}));
}

// A device named like a class file is refused before anything is read, and opening it has no
// lasting effect: a terminal does not become the controlling terminal of a session without one.
TEST_F(RecordFileTest, AnythingButARegularFileIsRefusedAndLeavesNoTrace) {
  ASSERT_EQ(mkfifo("FIFO.TY", 0600), 0);
  // A socket cannot even be opened; it is no class all the same, and not a drive that is not ready.
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "SOCK.TY");
  ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const TFileAccess access : {TFileAccess::ReadWrite, TFileAccess::ReadOnly}) {
    const int code = RunInChild([&] {
      const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
      if (setsid() < 0 || terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
        return 254;
      }
      const std::string paths[] = {"FIFO.TY", "SOCK.TY", "/dev/null", ptsname(terminal)};
      for (const std::string& path : paths) {
        TRecordFile file(Size);
        std::string buffer(Size, '\0');
        file.Assign(path);
        file.Reset(access);
        file.Read(buffer.data());
        if (IOResult() != ioAccessDenied) return 1;
        file.Close();
        if (IOResult() != 0) return 2;
      }
      const int controlling = open("/dev/tty", O_RDWR | O_NOCTTY);
      return controlling < 0 ? 0 : 3;
    });
    if (code == 254) GTEST_SKIP() << "no terminal to be had here";
    EXPECT_EQ(code, 0) << (access == TFileAccess::ReadWrite ? "read-write" : "read-only");
  }
  close(socketFd);
}

TEST_F(RecordFileTest, ReadOnlyAccessReadsAReadOnlyFile) {
  WriteFile("RO.TY", Record);
  chmod("RO.TY", 0444);
  std::string buffer;
  EXPECT_EQ(Load("RO.TY", buffer, TFileAccess::ReadOnly), 0);
  EXPECT_EQ(buffer, Record);
}

TEST_F(RecordFileTest, ShortReadGives100AndClosingReleasesTheDescriptor) {
  WriteFile("S.TY", Record.substr(0, Size - 1));
  const int before = OpenDescriptors();
  TRecordFile file(Size);
  std::string buffer(Size, '\0');
  file.Assign("S.TY");
  file.Reset();
  file.Read(buffer.data());
  EXPECT_EQ(IOResult(), ioDiskReadError);
  file.Close();
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(RecordFileTest, StepsDoNothingWhileACodeIsPending) {
  WriteFile("R.TY", Old);
  TRecordFile file(Size);
  SetIOResult(ioFileNotFound);
  file.Assign("R.TY");
  file.Reset();
  EXPECT_FALSE(file.IsOpen());
  file.Rewrite();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(IOResult(), ioFileNotFound);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"R.TY"});
}

TEST_F(RecordFileTest, ReadingOrWritingAFileNotOpenGives103) {
  TRecordFile file(Size);
  std::string buffer(Size, '\0');
  file.Read(buffer.data());
  EXPECT_EQ(IOResult(), ioFileNotOpen);
  file.Write(buffer.data());
  EXPECT_EQ(IOResult(), ioFileNotOpen);
}

TEST_F(RecordFileTest, ReplacingKeepsPermissionBitsAndANewFileFollowsTheUmask) {
  WriteFile("OLD.TY", Old);
  chmod("OLD.TY", 0620);
  const mode_t mask = umask(027);
  for (const char* name : {"OLD.TY", "NEW.TY"}) {
    EXPECT_EQ(Replace(name), 0);
    EXPECT_EQ(ReadFile(name), Record);
  }
  umask(mask);
  EXPECT_EQ(FileMode("OLD.TY"), 0620u);
  EXPECT_EQ(FileMode("NEW.TY"), 0640u);
  EXPECT_EQ(ListDir(), (std::vector<std::string>{"NEW.TY", "OLD.TY"}));
}

TEST_F(RecordFileTest, NewContentStaysAsideUntilClosed) {
  WriteFile("OLD.TY", Old);
  TRecordFile file(Size);
  file.Assign("OLD.TY");
  file.Rewrite();
  file.Write(Record.data());
  EXPECT_EQ(ReadFile("OLD.TY"), Old);
  EXPECT_EQ(ListDir().size(), 2u);
  file.Close();
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadFile("OLD.TY"), Record);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"OLD.TY"});
}

TEST_F(RecordFileTest, ClosingWithACodePendingDiscardsTheNewContent) {
  WriteFile("OLD.TY", Old);
  TRecordFile file(Size);
  file.Assign("OLD.TY");
  file.Rewrite();
  file.Write(Record.data());
  SetIOResult(ioGeneralFailure);
  file.Close();
  EXPECT_EQ(IOResult(), ioGeneralFailure);
  EXPECT_EQ(ReadFile("OLD.TY"), Old);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"OLD.TY"});
}

// The new content goes in by a rename, which the folder allows; the file's own permission must
// still be asked, or a save would take over another user's class file.
TEST_F(RecordFileTest, ReplacingAFileWeMayNotWriteIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user here";
  WriteFile("THEIRS.TY", Old);
  chmod("THEIRS.TY", 0644);
  chmod(".", 0777);
  const int code = RunInChild([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 255;
    return Replace("THEIRS.TY");
  });
  EXPECT_EQ(code, ioAccessDenied);
  EXPECT_EQ(ReadFile("THEIRS.TY"), Old);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"THEIRS.TY"});
}

// Root saving a teacher's class must not leave the file root's: the teacher could not save again.
TEST_F(RecordFileTest, ReplacingKeepsTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user here";
  WriteFile("THEIRS.TY", Old);
  ASSERT_EQ(chown("THEIRS.TY", 65534, 65534), 0);
  chmod("THEIRS.TY", 06640);
  EXPECT_EQ(Replace("THEIRS.TY"), 0);
  struct stat info {};
  ASSERT_EQ(stat("THEIRS.TY", &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 06640u);
  EXPECT_EQ(ReadFile("THEIRS.TY"), Record);
}

// A member of a shared class's group may not give the file back to its owner, but keeps it in the
// group, or the owner could not save it any more.
TEST_F(RecordFileTest, ASaveThatMayNotKeepTheOwnerKeepsTheGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user here";
  // As the kernel answers a user who is not root: no file given away, a group of theirs kept.
  class TMemberCalls : public TRecordingFileCalls {
   public:
    int ChangeOwner(int fd, uid_t owner, gid_t group) override {
      if (owner == static_cast<uid_t>(-1))
        return TRecordingFileCalls::ChangeOwner(fd, owner, group);
      Log.emplace_back("chown refused");
      errno = EPERM;
      return -1;
    }
  };
  WriteFile("SHARED.TY", Old);
  ASSERT_EQ(chown("SHARED.TY", 65534, 4321), 0);
  chmod("SHARED.TY", 0664);
  TMemberCalls calls;
  {
    const TFileCallsStandIn standIn(calls);
    EXPECT_EQ(Replace("SHARED.TY"), 0);
  }
  struct stat info {};
  ASSERT_EQ(stat("SHARED.TY", &info), 0);
  EXPECT_EQ(info.st_gid, 4321u);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(std::count(calls.Log.begin(), calls.Log.end(), "chown refused"), 1);
  EXPECT_EQ(std::count(calls.Log.begin(), calls.Log.end(), "chown"), 1);
}

// The steps of a save in their order: the new content written and synced under a name of its
// own, the old file given a second name, the new one renamed over it, the folder synced so that
// the rename lasts, and only then the second name let go. A new file gets its name by a link.
TEST_F(RecordFileTest, ASaveSyncsTheFileRenamesItThenSyncsTheFolder) {
  WriteFile("OLD.TY", Old);
  TRecordingFileCalls calls;
  {
    const TFileCallsStandIn standIn(calls);
    EXPECT_EQ(Replace("OLD.TY"), 0);
  }
  EXPECT_EQ(calls.Log, (std::vector<std::string>{"create", "write", "sync", "link", "rename",
                                                 "sync folder", "unlink", "sync folder"}));
  calls.Log.clear();
  {
    const TFileCallsStandIn standIn(calls);
    EXPECT_EQ(Create("NEW.TY.save"), 0);
  }
  EXPECT_EQ(calls.Log,
            (std::vector<std::string>{"create", "write", "sync", "link", "unlink", "sync folder"}));
  EXPECT_EQ(ListDir(), (std::vector<std::string>{"NEW.TY.save", "OLD.TY"}));
}

// A program killed while it writes a new file, as an emergency save cut short by a second signal
// is, leaves nothing under the file's name: only a whole file ever gets it.
TEST_F(RecordFileTest, AProgramKilledWhileWritingANewFileLeavesNothingUnderItsName) {
  const int code = RunInChild([&] {
    TRecordFile file(Size);
    file.Assign("NEW.TY.save");
    file.CreateNew();
    file.Write(Record.data());
    // Killed here, before Close: nothing of the program runs any more.
    _exit(IOResult());
    return 0;
  });
  EXPECT_EQ(code, 0);
  const std::vector<std::string> left = ListDir();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with("NEW.TY.save.tmp")) << left[0];
}

// DOS opened a file on a write-protected disk for reading and writing; only a write failed. So a
// class on a read-only medium opens, and saving it says the disk is write-protected.
TEST_F(RecordFileTest, ReadOnlyMediumOpensAndItsSaveIsWriteProtected) {
  ASSERT_EQ(mkdir("medium", 0755), 0);
  const int code = RunInChild([&] {
    // A mount table of its own, so the read-only medium exists for this child alone.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", "medium", "tmpfs", 0, nullptr) != 0) {
      return 254;
    }
    WriteFile("medium/R.TY", Record);
    if (mount(nullptr, "medium", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return 254;
    std::string buffer;
    if (Load("medium/R.TY", buffer) != 0 || buffer != Record) return 1;
    return Replace("medium/R.TY");
  });
  if (code == 254) GTEST_SKIP() << "no mount table of its own here";
  EXPECT_EQ(code, ioWriteProtected);
}

TEST_F(RecordFileTest, ReplacingThroughALinkWritesTheFileItNames) {
  ASSERT_EQ(mkdir("real", 0755), 0);
  WriteFile("real/ALG.TY", Old);
  ASSERT_EQ(symlink("real/ALG.TY", "ALG.TY"), 0);
  EXPECT_EQ(Replace("ALG.TY"), 0);
  struct stat info {};
  ASSERT_EQ(lstat("ALG.TY", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(ReadFile("real/ALG.TY"), Record);
}

// An ending signal that comes while the new content is written waits until it is in place: the
// class is saved whole, and no temporary file stays beside it.
TEST_F(RecordFileTest, EndingSignalDuringASaveComesOnceTheFileIsInPlace) {
  for (const int signal : EndingSignals) {
    WriteFile("OLD.TY", Old);
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore = {0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      std::signal(signal, SIG_DFL);
      TRecordFile file(Size);
      file.Assign("OLD.TY");
      file.Rewrite();
      file.Write(Record.data());
      raise(signal);
      file.Close();
      _exit(IOResult());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(ReadFile("OLD.TY"), Record) << signal;
    EXPECT_EQ(ListDir(), std::vector<std::string>{"OLD.TY"}) << signal;
  }
}

// A class in a folder whose path is longer than the system's limit reads and saves like any.
TEST_F(RecordFileTest, FileOfAnyPathLengthIsReadAndReplaced) {
  const TDeepFolder deep;
  ASSERT_TRUE(deep.Ready);
  for (const std::string& path : {deep.Path + "/OLD.TY", Dir.Path + "/" + deep.Path + "/OLD.TY"}) {
    deep.WriteFile("OLD.TY", Old);
    std::string buffer;
    EXPECT_EQ(Load(path, buffer), 0);
    EXPECT_EQ(buffer, Old);
    EXPECT_EQ(Replace(path), 0);
    EXPECT_EQ(deep.ReadFile("OLD.TY"), Record);
  }
}

// A save follows a link only when its owner is the one saving or the owner of the folder it
// stands in: a link planted in a shared folder must not steer root's save into root's file.
TEST_F(RecordFileTest, SaveFollowsOnlyLinksOfTrustedOwners) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make links of other users here";
  struct Case {
    uid_t FolderOwner;
    uid_t LinkOwner;
    bool Followed;
  };
  const Case cases[] = {
      {65534, 65534, true},   // the teacher's own link, saved by root
      {0, 0, true},           // root's own link in root's folder
      {65534, 0, true},       // root's own link in the teacher's folder
      {0, 65534, false},      // planted in a shared folder of root's
      {65534, 65533, false},  // planted in the teacher's shared folder by a third user
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.FolderOwner) + "/" + std::to_string(c.LinkOwner);
    WriteFile("SECRET.TY", Old);
    ASSERT_EQ(mkdir("shared", 0777), 0);
    ASSERT_EQ(chmod("shared", 01777), 0);
    ASSERT_EQ(chown("shared", c.FolderOwner, c.FolderOwner), 0);
    ASSERT_EQ(symlink("../SECRET.TY", "shared/ALG.TY"), 0);
    ASSERT_EQ(lchown("shared/ALG.TY", c.LinkOwner, c.LinkOwner), 0);
    EXPECT_EQ(Replace("shared/ALG.TY"), c.Followed ? 0 : ioAccessDenied) << where;
    EXPECT_EQ(ReadFile("SECRET.TY"), c.Followed ? Record : Old) << where;
    EXPECT_EQ(ListDir("shared"), std::vector<std::string>{"ALG.TY"}) << where;
    struct stat info {};
    EXPECT_TRUE(lstat("shared/ALG.TY", &info) == 0 && S_ISLNK(info.st_mode)) << where;
    std::filesystem::remove_all("shared");
  }
}

// The same holds for a folder on the way that is a link.
TEST_F(RecordFileTest, SaveRefusesAFolderLinkOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make links of other users here";
  ASSERT_EQ(mkdir("real", 0755), 0);
  WriteFile("real/ALG.TY", Old);
  ASSERT_EQ(symlink("real", "planted"), 0);
  ASSERT_EQ(lchown("planted", 65534, 65534), 0);
  EXPECT_EQ(Replace("planted/ALG.TY"), ioAccessDenied);
  EXPECT_EQ(ReadFile("real/ALG.TY"), Old);
  std::string buffer;
  EXPECT_EQ(Load("planted/ALG.TY", buffer), 0) << "loading follows links as it always has";
  EXPECT_EQ(buffer, Old);
}

TEST_F(RecordFileTest, FullDiskGives101AndLeavesTheOldFileWhole) {
  const std::string big(26200, 'n');
  WriteFile("OLD.TY", Old);
  const int code = RunWithFileSizeLimit(1000, [&] {
    TRecordFile file(big.size());
    file.Assign("OLD.TY");
    file.Rewrite();
    file.Write(big.data());
    const int result = IOResult();
    file.Close();
    return IOResult() == 0 ? result : 0;
  });
  EXPECT_EQ(code, ioDiskWriteError);
  EXPECT_EQ(ReadFile("OLD.TY"), Old);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"OLD.TY"});
}

// Whatever step fails, the old file stays byte for byte as it was and nothing is left beside it.
TEST_F(RecordFileTest, AFaultAtAnyStepOfASaveLeavesTheOldFileAndNothingElse) {
  for (const TFaultCase& c : WritingFaults(true)) {
    WriteFile("OLD.TY", Old);
    ArmFileFault(c.Step, c.Error);
    TRecordFile file(Size);
    file.Assign("OLD.TY");
    file.Rewrite();
    file.Write(Record.data());
    file.Close();
    EXPECT_EQ(IOResult(), c.Code) << FaultName(c);
    EXPECT_FALSE(file.Stamp()) << FaultName(c);
    EXPECT_EQ(ReadFile("OLD.TY"), Old) << FaultName(c);
    EXPECT_EQ(ListDir(), std::vector<std::string>{"OLD.TY"}) << FaultName(c);
    DisarmFileFaults();
  }
}

TEST_F(RecordFileTest, AFaultWritingANewFileLeavesNoFile) {
  for (const bool exclusive : {false, true}) {
    for (const TFaultCase& c : WritingFaults(!exclusive)) {
      ArmFileFault(c.Step, c.Error);
      EXPECT_EQ(exclusive ? Create("NEW.TY") : Replace("NEW.TY"), c.Code)
          << FaultName(c) << (exclusive ? ", exclusive" : "");
      EXPECT_EQ(ListDir(), std::vector<std::string>{}) << FaultName(c);
      DisarmFileFaults();
    }
  }
}

TEST_F(RecordFileTest, AnArmedFaultComesAsOftenAsItWasArmedForThenTheStepRunsAgain) {
  ArmFileFault(TFileStep::Sync, EIO, 2);
  for (const int code : {ioWriteFault, ioWriteFault, 0}) {
    EXPECT_EQ(Replace("R.TY"), code);
  }
  EXPECT_EQ(ReadFile("R.TY"), Record);
}

TEST_F(RecordFileTest, ANewFileIsMadeForItsOwnerAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{0277}}) {
    unlink("NEW.TY.save");
    const mode_t before = umask(mask);
    TRecordFile file(Size);
    file.Assign("NEW.TY.save");
    file.CreateNew();
    file.Write(Record.data());
    file.Close();
    umask(before);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(FileMode("NEW.TY.save"), 0600u) << "umask " << mask;
    EXPECT_EQ(ReadFile("NEW.TY.save"), Record);
    EXPECT_TRUE(file.Stamp());
  }
}

// Nothing that stands at the name is written over or through: a file, a link to one, a link
// that leads nowhere (the file it names must not appear), a folder.
TEST_F(RecordFileTest, ANewFileNeverGoesOverAnythingAtItsName) {
  WriteFile("TAKEN", Old);
  WriteFile("OTHER", Old);
  ASSERT_EQ(symlink("OTHER", "LINK"), 0);
  ASSERT_EQ(symlink("NOWHERE", "DANGLING"), 0);
  ASSERT_EQ(mkdir("FOLDER", 0755), 0);
  for (const char* name : {"TAKEN", "LINK", "DANGLING", "FOLDER"}) {
    EXPECT_EQ(Create(name), ioFileExists) << name;
  }
  EXPECT_EQ(ReadFile("TAKEN"), Old);
  EXPECT_EQ(ReadFile("OTHER"), Old);
  EXPECT_EQ(ListDir(), (std::vector<std::string>{"DANGLING", "FOLDER", "LINK", "OTHER", "TAKEN"}));
}

TEST_F(RecordFileTest, ANewFileInAFolderThatIsNotThereGives3) {
  for (const char* path : {"none/NEW.TY.save", "/", "folder/"}) {
    TRecordFile file(Size);
    file.Assign(path);
    file.CreateNew();
    EXPECT_EQ(IOResult(), ioPathNotFound) << path;
    EXPECT_FALSE(file.IsOpen()) << path;
  }
}

// The stamp is what the file was when it was read or written; another program's write, of the
// same size even, or a file put in its place, gives another.
TEST_F(RecordFileTest, TheStampIsTheFileAsItWasReadOrWritten) {
  WriteFile("R.TY", Old);
  TRecordFile file(Size);
  std::string buffer(Size, '\0');
  file.Assign("R.TY");
  file.Reset();
  file.Read(buffer.data());
  file.Close();
  ASSERT_TRUE(file.Stamp());
  EXPECT_EQ(file.Stamp(), StampAt("R.TY"));
  file.Rewrite();
  file.Write(Record.data());
  file.Close();
  ASSERT_EQ(IOResult(), 0);
  ASSERT_TRUE(file.Stamp());
  const TFileStamp saved = *file.Stamp();
  EXPECT_EQ(StampAt("R.TY"), saved);
  EXPECT_EQ(StampAt(Dir.Path + "/R.TY"), saved);

  const timespec later[2] = {{0, UTIME_OMIT}, {saved.ModifiedSeconds + 5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "R.TY", later, 0), 0);
  EXPECT_NE(StampAt("R.TY"), saved) << "written again in place";
  WriteFile("OTHER", Record);
  ASSERT_EQ(rename("OTHER", "R.TY"), 0);
  EXPECT_NE(StampAt("R.TY")->Inode, saved.Inode) << "replaced";
  unlink("R.TY");
  EXPECT_FALSE(StampAt("R.TY"));
}

}  // namespace
