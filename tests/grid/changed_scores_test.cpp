#include "grid/changed_scores.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/recording_host.h"
#include "data/roster.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_test.h"

namespace {

// Adams, Baker and Cole on Quiz 1 and Quiz 2 of the first term, every score entered but Cole's
// on Quiz 2; saved as it stands.
class ChangedScores : public ClassTest {
 protected:
  ChangedScores() {
    TClassBuilder b(Open, "Algebra");
    for (const char* name : {"Adams", "Baker", "Cole"}) b.Student(name);
    b.Assignment(1, "Quiz 1", 10, 1);
    b.Assignment(1, "Quiz 2", 10, 1);
    b.Score(1, 1, 1, 7).Score(1, 2, 1, 8).Score(1, 3, 1, 9).Score(1, 1, 2, 5).Score(1, 2, 2, 6);
    Open.SavedRecord = ClassRec;
  }

  // "s,a" of every changed cell of the current term, in roster and term order.
  std::vector<std::string> ChangedCells() const {
    const TChangedScores changed(Open);
    std::vector<std::string> cells;
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      for (int16_t a = 1; a <= Open.Term().NumAssignments; ++a) {
        if (changed.Changed(s, a)) cells.push_back(std::to_string(s) + "," + std::to_string(a));
      }
    }
    return cells;
  }

  using TCells = std::vector<std::string>;
  TRecordingHost host;
};

TEST_F(ChangedScores, NothingChangedAsSaved) {
  EXPECT_EQ(ChangedCells(), TCells{});
}

TEST_F(ChangedScores, AScoreChangedEnteredOrClearedAndNoOther) {
  ClassRec.Term(1).Score(1, 1) = 10;
  ClassRec.Term(1).Score(3, 2) = 4;
  ClassRec.Term(1).Score(2, 2) = NoScore;
  EXPECT_EQ(ChangedCells(), (TCells{"1,1", "2,2", "3,2"}));
  // Put back as it was, a score is no longer changed.
  ClassRec.Term(1).Score(1, 1) = 7;
  EXPECT_EQ(ChangedCells(), (TCells{"2,2", "3,2"}));
}

TEST_F(ChangedScores, ANeverSavedClassCountsEveryEnteredScore) {
  Open.SavedRecord.reset();
  EXPECT_EQ(ChangedCells(), (TCells{"1,1", "1,2", "2,1", "2,2", "3,1"}));
}

// A new student sorted in before the others, a dropped student and a dropped assignment move the
// scores of everyone after them, and none of those becomes a changed score.
TEST_F(ChangedScores, StudentsAndAssignmentsAreMatchedByName) {
  const int16_t s = NewStudentSlot(ClassRec);
  ClassRec.StudentName(s) = "Able";
  ClassRec.NumStudents = s;
  SortStudents(ClassRec);
  EXPECT_EQ(ClassRec.StudentName(1).Str(), "Able");
  EXPECT_EQ(ChangedCells(), TCells{});
  ClassRec.Term(1).Score(1, 2) = 3;  // the new student's first score
  EXPECT_EQ(ChangedCells(), TCells{"1,2"});
  DropStudent(host, Open, 3);  // Baker
  DropAssignment(host, Open, 1);
  EXPECT_EQ(ClassRec.StudentName(3).Str(), "Cole");
  EXPECT_EQ(ChangedCells(), TCells{"1,1"});
}

TEST_F(ChangedScores, NamesThatComeTwiceAreMatchedInTheirOrder) {
  ClassRec.StudentName(3) = "Adams";
  ClassRec.Term(1).Assignment(2).Name = "Quiz 1";
  Open.SavedRecord = ClassRec;
  std::swap(ClassRec.Term(1).ScoreRow(1), ClassRec.Term(1).ScoreRow(3));
  EXPECT_EQ(ChangedCells(), (TCells{"1,1", "1,2", "3,1", "3,2"}));
}

TEST_F(ChangedScores, OnlyTheCurrentTermOfTheSavedFileCounts) {
  TClassBuilder(ClassRec).Assignment(2, "Quiz 1", 10, 1);
  ClassRec.Term(2).Score(1, 1) = 7;
  CurrentTerm = 2;
  // The file has no such assignment in term 2, so the score there is a new one.
  EXPECT_EQ(ChangedCells(), TCells{"1,1"});
}

}  // namespace
