#include "reports/year_grades_csv.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/year_example_class.h"

namespace {

std::string YearCsv(const TClassRecord& record) {
  std::ostringstream out;
  EXPECT_TRUE(WriteYearGradesCsv(record, out));
  return out.str();
}

// The year summary's example: the fourth quarter has no assignments yet, so it and the second
// semester have no grade, while the final averages the three graded quarters.
TEST(YearGradesCsv, QuartersWithSemestersAndTheFinal) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  BuildYearExample(b);
  EXPECT_EQ(YearCsv(record),
            "Student,Q1 Percent,Q1 Grade,Q2 Percent,Q2 Grade,Q3 Percent,Q3 Grade,Q4 Percent,"
            "Q4 Grade,S1 Grade,S2 Grade,Final Grade\r\n"
            "\"Abel, Ann\",90,A-,93,A,97,A+,,,A-,,A\r\n"
            "\"Brook, Ben\",73,C,67,D+,60,D-,,,C-,,D+\r\n");
}

TEST(YearGradesCsv, TrimestersHaveNoSemesters) {
  TClassRecord record;
  TClassBuilder b(record, "Chemistry", 3);
  const int16_t cole = b.Student("=Cole");
  const int16_t dane = b.Student("Dane");
  const int16_t coleScores[] = {97, 0, 0};
  const int16_t daneScores[] = {83, 87, 87};
  for (int16_t t = 1; t <= 3; ++t) {
    const int16_t a = b.Assignment(t, "Test", 100, 1);
    b.Score(t, cole, a, coleScores[t - 1]).Score(t, dane, a, daneScores[t - 1]);
  }
  // A hidden fourth block takes no part.
  b.Score(4, cole, b.Assignment(4, "Hidden", 10, 1), 10);
  EXPECT_EQ(YearCsv(record),
            "Student,T1 Percent,T1 Grade,T2 Percent,T2 Grade,T3 Percent,T3 Grade,Final Grade\r\n"
            "'=Cole,97,A+,0,F,0,F,C-\r\n"
            "Dane,83,B,87,B+,87,B+,B+\r\n");
}

}  // namespace
