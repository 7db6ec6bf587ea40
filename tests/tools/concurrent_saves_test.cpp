// Programs saving one class at the same moment, two of them adding one to a score they have just
// read and the roster tool adding students: every save either lands or asks first, so the score
// counts exactly the saves that landed and the roster holds every student an import added.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "data/class_file.h"
#include "data/quiet_host.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "platform/file_calls.h"
#include "support/scratch_dir.h"
#include "tool_run.h"

namespace {

constexpr int SavesEach = 500;
constexpr int Imports = 20;

// A disk that takes its time to make a file last, so that saves overlap the more.
class TSlowDiskCalls : public TFileCalls {
 public:
  int Sync(int fd) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return TFileCalls::Sync(fd);
  }
};

// One program's saves, each after a load and one more on the score, at random moments. Without
// a teacher to ask, a save that would write over the other's work is refused, and the next round
// loads the class afresh. Answers how many saves landed, or -1 when a load or a save failed.
int SaveOverAndOver(const std::string& path, unsigned seed, bool slowDisk) {
  TSlowDiskCalls slow;
  std::optional<TFileCallsStandIn> standIn;
  if (slowDisk) standIn.emplace(slow);
  std::mt19937 random(seed);
  TQuietHost host;
  TOpenClass open;
  int landed = 0;
  for (int round = 0; round < SavesEach; ++round) {
    open.ClassFileName = path;
    if (!LoadClass(host, open).Done()) return -1;
    TInt16& score = open.ClassRec.Term(1).Score(1, 1);
    score = static_cast<int16_t>(score + 1);
    open.ClassChanged = true;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 400));
    const TClassFileResult saved = SaveClass(host, open);
    if (saved.Done()) {
      ++landed;
    } else if (saved.Outcome != TFileOutcome::Refused) {
      return -1;
    }
  }
  return landed;
}

// The roster tool adding one student at a time, at random moments; how many imports landed.
int ImportOverAndOver(const std::string& folder) {
  const TToolRun tool(TALLYRA_ROSTER_PROGRAM, folder);
  std::mt19937 random(7);
  int landed = 0;
  for (int i = 1; i <= Imports; ++i) {
    const std::string roster = "roster" + std::to_string(i) + ".csv";
    WriteFile(folder + "/" + roster, "Name\nStudent " + std::to_string(100 + i).substr(1) + "\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 20));
    if (tool.Run({"import", folder + "/" + roster, folder + "/TALLY.TY"}).Status == 0) ++landed;
  }
  return landed;
}

TEST(ConcurrentSaves, TwoProgramsAndARosterImportSavingAtRandomMomentsLoseNoUpdate) {
  const TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  TOpenClass made;
  TClassBuilder b(made, "Counted");
  b.Student("Abel, Ann");
  b.Assignment(1, "Tally", 10, 1);
  b.Score(1, 1, 1, 0);
  const std::string path = dir.Path + "/TALLY.TY";
  WriteFile(path, RecordBytes(made.ClassRec));

  int results[3][2];
  pid_t programs[3];
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(pipe(results[p]), 0);
    programs[p] = fork();
    if (programs[p] == 0) {
      const int landed =
          p < 2 ? SaveOverAndOver(path, 1000 + p, p == 1) : ImportOverAndOver(dir.Path);
      _exit(write(results[p][1], &landed, sizeof landed) == sizeof landed ? 0 : 1);
    }
    close(results[p][1]);
  }
  int landed[3] = {-1, -1, -1};
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(read(results[p][0], &landed[p], sizeof landed[p]),
              static_cast<ssize_t>(sizeof landed[p]));
    close(results[p][0]);
    ASSERT_GE(landed[p], 1) << "program " << p << ": a load or a save failed";
  }
  for (const pid_t program : programs) {
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TClassRecord saved{};
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(bytes.size(), ClassRecordSize);
  std::memcpy(&saved, bytes.data(), ClassRecordSize);
  EXPECT_EQ(saved.Term(1).Score(1, 1), landed[0] + landed[1]);
  EXPECT_EQ(saved.NumStudents, 1 + landed[2]);
  EXPECT_EQ(landed[2], Imports);
  EXPECT_EQ(saved.StudentName(1).View(), "Abel, Ann");
  const std::vector<std::string> left = ListDir(dir.Path);
  EXPECT_EQ(std::count(left.begin(), left.end(), "TALLY.TY"), 1);
  EXPECT_EQ(std::count_if(left.begin(), left.end(),
                          [](const std::string& name) { return name.starts_with("TALLY.TY."); }),
            0);
}

}  // namespace
