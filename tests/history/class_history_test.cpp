// The history of the open class's changes: each step taken back and made again byte for byte,
// the current term with it, the class unchanged exactly where its file holds it, and a history
// that lives as long as its class.
#include "history/class_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/class_file.h"
#include "data/quiet_host.h"
#include "data/roster.h"
#include "data/scores.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_test.h"
#include "support/scratch_dir.h"

namespace {

// Abel, Baker and Cole in four quarters; Quiz 1 in the first and Test 1 in the second, scored.
class HistoryTest : public ClassTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.Ready);
    TClassBuilder b(Open, "Algebra");
    for (const char* name : {"Abel, Ann", "Baker, Bo", "Cole, Cy"}) b.Student(name);
    b.Assignment(1, "Quiz 1", 10, 1);
    b.Assignment(2, "Test 1", 100, 2);
    b.Score(1, 1, 1, 7).Score(1, 2, 1, 8).Score(2, 3, 1, 90);
    ClassFileName = "ALG.TY";
    ClassOpen = true;
    ClassChanged = true;
    Open.Recorder = &History;
    Save();
  }

  void Save() { ASSERT_TRUE(SaveClass(Host, Open).Done()); }
  void Load() { ASSERT_TRUE(LoadClass(Host, Open).Done()); }
  std::string Bytes() const { return RecordBytes(ClassRec); }
  std::string UndoText() const {
    return History.UndoLabel() != nullptr ? History.UndoLabel()->What : "";
  }
  std::string RedoText() const {
    return History.RedoLabel() != nullptr ? History.RedoLabel()->What : "";
  }

  TScratchDir Dir;
  TQuietHost Host;
  TClassHistory History;
};

TEST_F(HistoryTest, EachStepIsTakenBackAndMadeAgainByteForByte) {
  std::vector<std::string> states = {Bytes()};
  SetScore(Open, 1, 1, 9);
  states.push_back(Bytes());
  DropStudent(Host, Open, 1);
  states.push_back(Bytes());
  CurrentTerm = 2;
  SetScore(Open, 2, 1, NoScore);
  states.push_back(Bytes());
  ASSERT_EQ(UndoText(), "score of Cole, Cy on Test 1");

  for (size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(History.Undo(Open));
    EXPECT_EQ(Bytes(), states[k - 1]) << "undo to " << k - 1;
    EXPECT_TRUE(History.Matches(ClassRec));
  }
  EXPECT_FALSE(History.Undo(Open));
  EXPECT_EQ(RedoText(), "score of Abel, Ann on Quiz 1");
  for (size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(History.Redo(Open));
    EXPECT_EQ(Bytes(), states[k]) << "redo to " << k;
  }
  EXPECT_FALSE(History.Redo(Open));
}

TEST_F(HistoryTest, AChangeOfNoByteLeavesNoStep) {
  SetScore(Open, 1, 1, 7);
  EXPECT_EQ(History.UndoLabel(), nullptr);
  // The class is changed all the same, as an accepted dialog always makes it.
  EXPECT_TRUE(ClassChanged);
  { const TClassEdit untold(Open); }
  EXPECT_EQ(History.UndoLabel(), nullptr);
}

// The class is unchanged exactly where the history meets what its file holds: the load, and
// then each save.
TEST_F(HistoryTest, UndoingBackToTheFileMakesTheClassUnchanged) {
  Load();
  CurrentTerm = 1;
  SetScore(Open, 1, 1, 9);
  SetScore(Open, 2, 1, 9);
  struct Step {
    const char* what;
    bool undo;
    bool changed;
  };
  const Step steps[] = {{"to the first score", true, true},
                        {"to the load", true, false},
                        {"past the load", false, true},
                        {"to the second score", false, true}};
  for (const Step& s : steps) {
    ASSERT_TRUE(s.undo ? History.Undo(Open) : History.Redo(Open)) << s.what;
    EXPECT_EQ(ClassChanged, s.changed) << s.what;
  }
  ASSERT_TRUE(History.Undo(Open));
  Save();
  ASSERT_TRUE(History.Undo(Open));
  EXPECT_TRUE(ClassChanged) << "the load is no longer what the file holds";
  ASSERT_TRUE(History.Redo(Open));
  EXPECT_FALSE(ClassChanged) << "the save";
  EXPECT_EQ(RedoText(), "score of Baker, Bo on Quiz 1") << "a save keeps the history";
}

TEST_F(HistoryTest, ANewChangeAfterAnUndoDropsWhatCouldBeRedoneAndTheSaveWithIt) {
  SetScore(Open, 1, 1, 9);
  Save();
  ASSERT_TRUE(History.Undo(Open));
  SetScore(Open, 3, 1, 5);
  EXPECT_EQ(History.RedoLabel(), nullptr);
  ASSERT_TRUE(History.Undo(Open));
  EXPECT_TRUE(ClassChanged) << "the saved score can no longer come back";
  EXPECT_EQ(ClassRec.Term(1).Score(1, 1), 7);
  EXPECT_EQ(UndoText(), "");
  ASSERT_TRUE(History.Redo(Open));
  EXPECT_TRUE(ClassChanged) << "the new score stands where the saved one stood";
}

TEST_F(HistoryTest, AnotherClassStartsAHistoryOfItsOwn) {
  SetScore(Open, 1, 1, 9);
  ASSERT_TRUE(History.Undo(Open));
  ClassFileName = "ALG.TY";
  Load();
  EXPECT_EQ(History.UndoLabel(), nullptr);
  EXPECT_EQ(History.RedoLabel(), nullptr);
  // A class made anew has never been saved: undoing every change leaves it changed.
  ClassChanged = true;
  History.ClassReplaced(Open);
  SetScore(Open, 1, 1, 9);
  ASSERT_TRUE(History.Undo(Open));
  EXPECT_TRUE(ClassChanged);
}

TEST_F(HistoryTest, TheLatestThousandStepsAreKept) {
  const std::string loaded = Bytes();
  SetScore(Open, 1, 1, 0);
  const std::string first = Bytes();
  for (size_t n = 1; n <= HistorySteps; ++n) {
    SetScore(Open, 1, 1, static_cast<int16_t>(n % 2 == 0 ? 0 : 1));
  }
  for (size_t n = 0; n < HistorySteps; ++n) ASSERT_TRUE(History.Undo(Open)) << n;
  EXPECT_FALSE(History.Undo(Open));
  EXPECT_EQ(Bytes(), first);
  EXPECT_NE(Bytes(), loaded);
  EXPECT_TRUE(ClassChanged);
}

// Undo goes back to the term the change was made in; redo to the term the change left, which
// a class of fewer terms can have moved.
TEST_F(HistoryTest, TheCurrentTermComesBackWithTheStep) {
  CurrentTerm = 4;
  {
    TClassEdit edit(Open);
    ClassRec.TermsPerYear = 3;
    CurrentTerm = 3;
    edit.Done({"edit of the class options"});
  }
  CurrentTerm = 2;
  SetScore(Open, 3, 1, 95);
  CurrentTerm = 1;
  const std::pair<bool, int16_t> moves[] = {{true, 2}, {true, 4}, {false, 3}, {false, 2}};
  for (const auto& [undo, term] : moves) {
    ASSERT_TRUE(undo ? History.Undo(Open) : History.Redo(Open));
    EXPECT_EQ(CurrentTerm, term);
  }
}

// A step holds the bytes it changed and no others, so taking it back leaves the rest alone.
TEST_F(HistoryTest, AStepTouchesOnlyTheBytesItChanged) {
  SetScore(Open, 1, 1, 9);
  ClassRec.Term(3).Score(1, 1) = 42;
  EXPECT_FALSE(History.Matches(ClassRec));
  ASSERT_TRUE(History.Undo(Open));
  EXPECT_EQ(ClassRec.Term(1).Score(1, 1), 7);
  EXPECT_EQ(ClassRec.Term(3).Score(1, 1), 42);
}

// A renamed student shows where it stood once the rename is undone, and where it went on redo.
TEST_F(HistoryTest, UndoAnswersWhereTheStudentStandsNow) {
  {
    TClassEdit edit(Open);
    ClassRec.StudentName(1) = "Zed";
    const int16_t place = SortStudents(ClassRec, 1);
    edit.Done({"rename of Abel, Ann to Zed", 0, place, 0, 1});
  }
  const auto undone = History.Undo(Open);
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->What, "rename of Abel, Ann to Zed");
  EXPECT_EQ(undone->Student, 1);
  const auto redone = History.Redo(Open);
  ASSERT_TRUE(redone);
  EXPECT_EQ(redone->Student, 3);
  EXPECT_EQ(ClassRec.StudentName(3).Str(), "Zed");
}

TEST_F(HistoryTest, AChangeInsideAnotherIsPartOfIt) {
  {
    TClassEdit edit(Open);
    SetScore(Open, 1, 1, 1);
    SetScore(Open, 2, 1, 2);
    edit.Done({"both"});
  }
  EXPECT_EQ(UndoText(), "both");
  ASSERT_TRUE(History.Undo(Open));
  EXPECT_EQ(ClassRec.Term(1).Score(1, 1), 7);
  EXPECT_EQ(ClassRec.Term(1).Score(2, 1), 8);
  EXPECT_FALSE(History.Undo(Open));
}

}  // namespace
