// Programs saving one class at the same moment, each adding one to a score it has just read:
// every save either lands or asks first, so the score counts exactly the saves that landed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

constexpr int SavesEach = 500;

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

TEST(ConcurrentSaves, TwoProgramsSavingAtRandomMomentsLoseNoUpdate) {
  const TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  TOpenClass made;
  TClassBuilder b(made, "Counted");
  b.Student("Abel, Ann");
  b.Assignment(1, "Tally", 10, 1);
  b.Score(1, 1, 1, 0);
  const std::string path = dir.Path + "/TALLY.TY";
  WriteFile(path, RecordBytes(made.ClassRec));

  int results[2];
  ASSERT_EQ(pipe(results), 0);
  pid_t programs[2];
  for (int p = 0; p < 2; ++p) {
    programs[p] = fork();
    if (programs[p] == 0) {
      const int landed = SaveOverAndOver(path, 1000 + p, p == 1);
      _exit(write(results[1], &landed, sizeof landed) == sizeof landed ? 0 : 1);
    }
  }
  close(results[1]);
  int landedInAll = 0;
  for (int p = 0; p < 2; ++p) {
    int landed = -1;
    ASSERT_EQ(read(results[0], &landed, sizeof landed), static_cast<ssize_t>(sizeof landed));
    ASSERT_GE(landed, 1) << "a load or a save failed";
    landedInAll += landed;
  }
  close(results[0]);
  for (const pid_t program : programs) {
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TClassRecord saved{};
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(bytes.size(), ClassRecordSize);
  std::memcpy(&saved, bytes.data(), ClassRecordSize);
  EXPECT_EQ(saved.Term(1).Score(1, 1), landedInAll);
  EXPECT_EQ(ListDir(dir.Path), std::vector<std::string>{"TALLY.TY"});
}

}  // namespace
