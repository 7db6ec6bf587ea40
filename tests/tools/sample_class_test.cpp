// The sample class as a newcomer meets it: written by tallyra-sample, opened by the program's
// own loader, with something for every screen and report to show.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "fixtures/class_test.h"
#include "grading/term_grades.h"
#include "support/scratch_dir.h"
#include "tool_run.h"

namespace {

// Runs the sample program and checks the class file it writes. For each test, SetUp writes the
// file into the scratch folder and loads it read-only, and a failed ASSERT there keeps the test
// body from running. The tests then read the loaded class through ClassRec and CurrentTerm, except
// the last, which runs the program a second time and compares the two files byte for byte.
class SampleClass : public ClassTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Scratch.Ready);
    ResetClassState(Open);
    ASSERT_EQ(Write("SAMPLE.TY"), 0);
    TQuietHost host;
    ClassFileName = Scratch.Path + "/SAMPLE.TY";
    ASSERT_TRUE(LoadClass(host, Open, TClassAccess::ReadOnly).Done());
  }

  int Write(const std::string& name) const { return Tool.Run({Scratch.Path + "/" + name}).Status; }

  TScratchDir Scratch;
  // Declared after Scratch because members are built in this order and the initializer reads
  // Scratch.Path.
  TToolRun Tool{TALLYRA_SAMPLE_PROGRAM, Scratch.Path};
};

TEST_F(SampleClass, OpensOnItsSecondQuarterOfTwentyFiveSortedStudents) {
  EXPECT_EQ(ClassRec.ClassName.Str(), "Biology - Period 3");
  EXPECT_EQ(ClassRec.TermsPerYear, 4);
  EXPECT_EQ(ClassRec.NumStudents, 25);
  EXPECT_EQ(CurrentTerm, 2);
  // Stops one short because each name is compared with the next: 25 students give 24 comparisons.
  // The strict test also rules out equal names.
  for (int16_t s = 1; s < ClassRec.NumStudents; ++s) {
    EXPECT_LT(ClassRec.StudentName(s).View(), ClassRec.StudentName(s + 1).View()) << s;
  }
  EXPECT_EQ(ClassRec.Term(3).NumAssignments, 0);
  EXPECT_EQ(ClassRec.Term(4).NumAssignments, 0);
}

TEST_F(SampleClass, BothQuartersHaveEveryCategoryABonusAndAGradeForEveryone) {
  for (int16_t c = 1; c <= NumCategories; ++c) {
    EXPECT_FALSE(ClassRec.Category(c).Name.Empty()) << c;
    EXPECT_GT(ClassRec.Category(c).Weight, 0) << c;
  }
  for (int16_t t = 1; t <= 2; ++t) {
    const TTermRecord& term = ClassRec.Term(t);
    std::set<int16_t> scoredCategories;
    bool bonus = false;
    for (int16_t a = 1; a <= term.NumAssignments; ++a) {
      const TAssignmentRec& assignment = term.Assignment(a);
      if (assignment.PointsPossible == 0) bonus = true;
      // Work worth 0 points does not count for its category, so a category with nothing else would
      // be absent from the set.
      if (assignment.PointsPossible > 0) scoredCategories.insert(assignment.Category);
    }
    EXPECT_EQ(scoredCategories, (std::set<int16_t>{1, 2, 3, 4})) << "term " << t;
    EXPECT_TRUE(bonus) << "term " << t;
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      EXPECT_NE(TermPercent(ClassRec, t, s), NoGrade) << "term " << t << ", student " << s;
    }
  }
}

TEST_F(SampleClass, SomeButNotAllOfTheStudentsMissWorkThisQuarter) {
  const TTermRecord& term = ClassRec.Term(CurrentTerm);
  int missing = 0;
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    bool missesSome = false;
    for (int16_t a = 1; a <= term.NumAssignments; ++a) {
      // An unscored bonus, worth 0 points, is not missing work.
      if (term.Score(s, a) == NoScore && term.Assignment(a).PointsPossible > 0) missesSome = true;
    }
    missing += missesSome ? 1 : 0;
  }
  EXPECT_GT(missing, 0);
  EXPECT_LT(missing, ClassRec.NumStudents);
}

TEST_F(SampleClass, IsTheSameOnEveryRun) {
  ASSERT_EQ(Write("AGAIN.TY"), 0);
  const std::string first = ReadFile(Scratch.Path + "/SAMPLE.TY");
  // Two empty files would also compare equal, so the size is checked too.
  EXPECT_EQ(first.size(), ClassRecordSize);
  EXPECT_EQ(ReadFile(Scratch.Path + "/AGAIN.TY"), first);
}

}  // namespace
