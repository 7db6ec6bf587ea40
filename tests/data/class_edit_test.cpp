// What the open class tells whoever keeps the history of its changes: each change with its name
// and place, and when the class is replaced or saved.
#include "data/class_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_state_test.h"
#include "data/scores.h"
#include "fixtures/class_builder.h"
#include "support/scratch_dir.h"

namespace {

// Turns each callback into one line of text, so that a test checks the calls, their order and the
// state seen at each with a single comparison of Log.
class TLogRecorder : public TClassRecorder {
 public:
  std::vector<std::string> Log;

  // The score is read during the call: -1 (none yet) here and 9 in ChangeEnded prove that the one
  // comes before the record is altered and the other after.
  void ChangeBegins(const TOpenClass& open) override {
    Log.push_back("begins " + std::to_string(open.Term().Score(1, 1)));
  }
  void ChangeEnded(const TOpenClass& open, const TChangeLabel& label) override {
    Log.push_back("ended " + std::to_string(open.Term().Score(1, 1)) + " " + label.What + " " +
                  std::to_string(label.Term) + "/" + std::to_string(label.Student) + "/" +
                  std::to_string(label.Assignment));
  }
  // One callback serves both closing and loading; ClassOpen at that moment tells them apart.
  void ClassReplaced(const TOpenClass& open) override {
    Log.push_back(open.ClassOpen ? "replaced" : "gone");
  }
  void ClassSaved(const TOpenClass& open) override {
    Log.push_back(open.ClassChanged ? "saved changed" : "saved");
  }
};

class ClassEditTest : public ClassStateTest {
 protected:
  void SetUp() override {
    ClassStateTest::SetUp();
    ASSERT_TRUE(Dir.Ready);
    TClassBuilder b(Open, "Algebra");
    b.Student("Abel, Ann");
    b.Assignment(1, "Quiz 1", 10, 1);
    ClassOpen = true;
    // Set after the class is built, so that no step of the setup can reach Log.
    Open.Recorder = &Recorder;
  }

  TScratchDir Dir;
  TLogRecorder Recorder;
};

TEST_F(ClassEditTest, AScoreIsOneChangeNamedAfterItsStudentAndAssignment) {
  SetScore(Open, 1, 1, 9);
  EXPECT_EQ(Recorder.Log,
            (std::vector<std::string>{"begins -1", "ended 9 score of Abel, Ann on Quiz 1 1/1/1"}));
  EXPECT_TRUE(ClassChanged);
}

// The inner braces destroy the edit before Log is compared. Its label is then empty, hence the two
// spaces before 0/0/0.
TEST_F(ClassEditTest, AnEditNeverDoneEndsUnnamed) {
  { const TClassEdit edit(Open); }
  EXPECT_EQ(Recorder.Log, (std::vector<std::string>{"begins -1", "ended -1  0/0/0"}));
}

// "saved" without "changed" shows that ClassChanged is already cleared when the recorder hears of
// the save. The load reports twice: first with no class open, then with the one read.
TEST_F(ClassEditTest, ALoadReplacesTheClassAndASaveIsTold) {
  ClassFileName = "ALG.TY";
  ClassChanged = true;
  Save();
  Load();
  EXPECT_EQ(Recorder.Log, (std::vector<std::string>{"saved", "gone", "replaced"}));
}

}  // namespace
