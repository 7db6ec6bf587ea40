#include "tools/roster/roster_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/class_builder.h"

namespace {

std::vector<int> LinesOf(const std::vector<TRosterLine>& lines) {
  std::vector<int> numbers;
  for (const TRosterLine& line : lines) numbers.push_back(line.Line);
  return numbers;
}

TEST(RosterImport, ANameTheClassHasIsTheSameStudent) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  b.Student("Lee, Ann");
  const TRosterImport plan = PlanRosterImport(
      record, {{2, "Abel, Ann"}, {3, "Lee, Ann"}, {4, "lee, ann"}, {5, "Abel, Ann"}});
  EXPECT_EQ(LinesOf(plan.Added), (std::vector<int>{2, 4}));
  EXPECT_EQ(LinesOf(plan.Present), (std::vector<int>{3, 5}));
  EXPECT_TRUE(plan.Problems.empty());
}

// Every line past the fortieth student is named; a name the class has takes no place.
TEST(RosterImport, EveryLinePastFortyStudentsIsNamed) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  for (int s = 1; s <= 38; ++s) b.Student("Student " + std::to_string(s));
  const TRosterImport plan = PlanRosterImport(
      record, {{2, "New A"}, {3, "Student 7"}, {4, "New B"}, {5, "New C"}, {6, "New D"}});
  EXPECT_EQ(LinesOf(plan.Added), (std::vector<int>{2, 4}));
  EXPECT_EQ(LinesOf(plan.Present), (std::vector<int>{3}));
  ASSERT_EQ(plan.Problems.size(), 2u);
  EXPECT_EQ(plan.Problems[0].Line, 5);
  EXPECT_EQ(plan.Problems[0].Text, "\"New C\" would be student 41 of a class that holds 40");
  EXPECT_EQ(plan.Problems[1].Line, 6);
  EXPECT_EQ(plan.Problems[1].Text, "\"New D\" would be student 42 of a class that holds 40");
}

// New students come in as the program adds them: no score in any assignment in use of any term,
// the hidden fourth too, and the roster sorted with every student keeping its own scores.
TEST(RosterImport, StudentsAreAddedAsTheProgramAddsThem) {
  TClassRecord record;
  TClassBuilder b(record, "Biology", 3);
  const int16_t lee = b.Student("Lee, Ann");
  const int16_t quiz = b.Assignment(1, "Quiz", 10, 1);
  const int16_t hidden = b.Assignment(4, "Hidden", 10, 1);
  b.Score(1, lee, quiz, 9).Score(4, lee, hidden, 7);
  // Leftovers of an earlier student in the slots the new ones take.
  for (int16_t s = 2; s <= 3; ++s) {
    record.Term(1).Score(s, quiz) = 5;
    record.Term(4).Score(s, hidden) = 5;
  }
  TRosterImport plan;
  plan.Added = {{2, "Zed, Al"}, {3, "Abel, Ann"}};
  AddStudents(record, plan);
  ASSERT_EQ(record.NumStudents, 3);
  const char* const names[] = {"Abel, Ann", "Lee, Ann", "Zed, Al"};
  const int16_t quizScores[] = {NoScore, 9, NoScore};
  const int16_t hiddenScores[] = {NoScore, 7, NoScore};
  for (int16_t s = 1; s <= 3; ++s) {
    EXPECT_EQ(record.StudentName(s).View(), names[s - 1]);
    EXPECT_EQ(record.Term(1).Score(s, quiz), quizScores[s - 1]) << s;
    EXPECT_EQ(record.Term(4).Score(s, hidden), hiddenScores[s - 1]) << s;
  }
}

}  // namespace
