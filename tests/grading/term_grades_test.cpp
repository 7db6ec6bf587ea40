/*
 * Checks how a student's scores become a term percentage and then a letter, and when there is no
 * grade at all. One class is worked through under both grading methods; the tables then build a
 * fresh record for each row through TClassBuilder. Percentages are cut, not rounded. In a total,
 * NoScore earns nothing but its points still count as possible, while an assignment of 0 points is
 * a bonus that adds only to what was earned.
 */
#include "grading/term_grades.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fixtures/class_builder.h"

namespace {

constexpr int16_t Tests = 1;
constexpr int16_t Homework = 2;

// The worked example: Tests (60) 85 and 78 of 100; Homework (40) 10, 9, 10, none, 10 of 10 and
// a bonus of 3. The class is a record of the test's own: grading reads no other.
class WorkedExample : public ::testing::Test {
 protected:
  void SetUp() override {
    TClassBuilder b(Record, "Biology");
    b.Category(Tests, "Tests", 60).Category(Homework, "Homework", 40);
    s = b.Student("Abel, Ann");
    const int16_t scores[] = {85, 78};
    // The inner call adds the assignment and gives the number Score needs, so each score gets a
    // column of its own.
    for (int16_t score : scores) b.Score(1, s, b.Assignment(1, "Test", 100, Tests), score);
    const int16_t homework[] = {10, 9, 10, NoScore, 10};
    for (int16_t score : homework) b.Score(1, s, b.Assignment(1, "Sheet", 10, Homework), score);
    b.Score(1, s, b.Assignment(1, "Extra", 0, Homework), 3);
  }
  TClassRecord Record;
  int16_t s = 0;
};

// Tests earn 163 of 200, 81.5 cut to 81. Homework earns 39 plus the bonus 3, 42 of 50 or 84.
// Category 3 has no assignments, hence no percentage.
TEST_F(WorkedExample, CategoriesTruncate) {
  EXPECT_EQ(CategoryPercent(Record, 1, s, Tests), 81);
  EXPECT_EQ(CategoryPercent(Record, 1, s, Homework), 84);
  EXPECT_EQ(CategoryPercent(Record, 1, s, 3), NoGrade);
}

// By points, 205 of 250 is 82. By weight, (81 * 60 + 84 * 40) / 100 is 82.2, cut to 82. As the
// methods agree here, it takes the row AnyOtherMethodIsPoints below to show which one a value of 2
// follows.
TEST_F(WorkedExample, BothMethodsGiveBMinus) {
  EXPECT_EQ(PointsPercent(Record, 1, s), 82);
  EXPECT_EQ(WeightedPercent(Record, 1, s), 82);
  for (uint8_t method : {gmTotalPoints, gmCategoryWeights, uint8_t{2}}) {
    Record.GradingMethod = method;
    EXPECT_EQ(TermPercent(Record, 1, s), 82);
    EXPECT_EQ(LetterGrade(Record, TermPercent(Record, 1, s)), "B-");
  }
}

TEST_F(WorkedExample, OtherStudentsAndTermsAreApart) {
  Record.NumStudents = 2;
  // Zeros for student 2 make a sum that mixes the two rows show up in the results.
  for (int16_t a = 1; a <= Record.Term(1).NumAssignments; ++a) Record.Term(1).Score(2, a) = 0;
  EXPECT_EQ(PointsPercent(Record, 1, 2), 0);
  EXPECT_EQ(PointsPercent(Record, 1, s), 82);
  EXPECT_EQ(PointsPercent(Record, 2, s), NoGrade);
}

// An assignment's own percentage, and whether it is owed, for each kind of score.
TEST(AssignmentScore, PercentAndMissing) {
  struct Case {
    int16_t Points, Score, Percent;
    bool Missing;
  };
  // A 0 is a score and gives 0 percent; NoScore gives no percentage and is owed. 12 of 10 is not
  // capped at 100. Without points possible there is neither a percentage nor anything owed.
  const Case cases[] = {
      {10, 9, 90, false},     {3, 2, 66, false},
      {10, 0, 0, false},      {10, 12, 120, false},
      {200, 200, 100, false}, {10, NoScore, NoGrade, true},
      {0, 3, NoGrade, false}, {0, NoScore, NoGrade, false},
  };
  for (const Case& c : cases) {
    TClassRecord record;
    TClassBuilder b(record, "Class");
    const int16_t s = b.Student("Abel, Ann");
    // Stands ahead of the assignment under test, so that reading the wrong column fails a row such
    // as 9 of 10.
    b.Assignment(2, "Before", 10, 1);
    const int16_t a = b.Assignment(2, "Sheet", c.Points, 1);
    b.Score(2, s, a, c.Score);
    EXPECT_EQ(AssignmentPercent(record, 2, s, a), c.Percent) << c.Points << " " << c.Score;
    EXPECT_EQ(MissingScore(record, 2, s, a), c.Missing) << c.Points << " " << c.Score;
  }
}

struct TItem {
  int16_t Points;
  int16_t Category;
  int16_t Score;
};

struct TPercentCase {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  uint8_t Method;
  // Category k has its weight at k - 1; empty braces make all four 0.
  std::array<int16_t, 4> Weights;
  std::vector<TItem> Items;
  int16_t Expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TPercentCase& c, std::ostream* out) {
  *out << c.Name;
}

class TermPercentCases : public ::testing::TestWithParam<TPercentCase> {};

TEST_P(TermPercentCases, OneStudentOneTerm) {
  const TPercentCase& c = GetParam();
  TClassRecord record;
  TClassBuilder b(record, "Class");
  record.GradingMethod = c.Method;
  for (int16_t k = 1; k <= NumCategories; ++k) b.Category(k, "", c.Weights[k - 1]);
  const int16_t s = b.Student("Student");
  for (const TItem& item : c.Items) {
    b.Score(1, s, b.Assignment(1, "A", item.Points, item.Category), item.Score);
  }
  EXPECT_EQ(TermPercent(record, 1, s), c.Expected);
}

constexpr uint8_t Points = gmTotalPoints;
constexpr uint8_t Weights = gmCategoryWeights;
constexpr int16_t None = NoScore;

// A weighted percentage divides by the weights of the categories that have points possible, so 80
// at weight 60 alone stays 80. TruncatedTwice cuts the categories to 66 and 33 first, then (66 * 1
// + 33 * 2) / 3 gives 44. The huge bonus makes 400 of 1, or 40000 percent, held at 32767. In the
// last row 11800 * 100 needs more than 16 bits before the division brings it back.
INSTANTIATE_TEST_SUITE_P(
    Table, TermPercentCases,
    ::testing::Values(
        TPercentCase{"NoAssignments", Points, {}, {}, NoGrade},
        TPercentCase{"OnlyBonus", Points, {}, {{0, 1, 5}, {0, 1, 7}}, NoGrade},
        TPercentCase{"MissingCountsZero", Points, {}, {{10, 1, 10}, {10, 1, None}}, 50},
        TPercentCase{"BonusAbove100", Points, {}, {{20, 1, 18}, {0, 1, 5}}, 115},
        TPercentCase{"TwoOfThreeTruncates", Points, {}, {{3, 1, 2}}, 66},
        TPercentCase{"AlmostNinety", Points, {}, {{200, 1, 179}, {200, 1, 180}}, 89},
        TPercentCase{"ZeroWeightIgnored", Weights, {60, 0}, {{100, 1, 80}, {10, 2, 10}}, 80},
        TPercentCase{"AnyOtherMethodIsPoints", 2, {60, 0}, {{100, 1, 80}, {10, 2, 10}}, 81},
        TPercentCase{"AllWeightsZero", Weights, {0, 0, 0, 0}, {{100, 1, 80}}, NoGrade},
        TPercentCase{"NoPositiveWeightGraded", Weights, {0, 40}, {{100, 1, 80}}, NoGrade},
        TPercentCase{"BonusOnlyCategoryLeftOut", Weights, {60, 40}, {{100, 1, 80}, {0, 2, 9}}, 80},
        TPercentCase{"UngradedCategoryScalesUp", Weights, {60, 40}, {{100, 1, 80}}, 80},
        TPercentCase{"WeightsNeedNotMakeHundred", Weights, {1, 1}, {{10, 1, 9}, {10, 2, 7}}, 80},
        TPercentCase{"TruncatedTwice", Weights, {1, 2}, {{3, 1, 2}, {3, 2, 1}}, 44},
        // Far beyond any real class: the percentage stops at the 16-bit limit.
        TPercentCase{
            "HugeBonusSaturates", Points, {}, {{1, 1, 0}, {0, 1, 200}, {0, 1, 200}}, 32767},
        TPercentCase{"WeightedProductIsWide", Weights, {100}, {{1, 1, 0}, {0, 1, 118}}, 11800}),
    [](const auto& instance) { return instance.param.Name; });

// Index runs from 0 for F to 12 for A+, with -1 for no grade; Letter is always two characters
// wide.
struct TLetterCase {
  int16_t Percent;
  int16_t Index;
  const char* Letter;
};

TEST(LetterGrade, DefaultCutoffs) {
  TClassRecord record;
  TClassBuilder b(record, "Class");
  const TLetterCase cases[] = {{NoGrade, -1, "--"}, {0, 0, "F "},   {59, 0, "F "},
                               {60, 1, "D-"},       {67, 3, "D+"},  {89, 9, "B+"},
                               {90, 10, "A-"},      {97, 12, "A+"}, {120, 12, "A+"}};
  for (const TLetterCase& c : cases) {
    EXPECT_EQ(LetterIndex(record, c.Percent), c.Index) << c.Percent;
    EXPECT_EQ(LetterGrade(record, c.Percent), c.Letter) << c.Percent;
  }
}

TEST(LetterGrade, BlankCutoffIsSkipped) {
  TClassRecord record;
  TClassBuilder b(record, "Class");
  // Index 10 is A-, so 91 falls through to B+ while 93 still reaches A. Blanking index 1 below
  // likewise drops 61 to F.
  record.Cutoff(10) = NoCutoff;
  EXPECT_EQ(LetterGrade(record, 91), "B+");
  EXPECT_EQ(LetterGrade(record, 93), "A ");
  record.Cutoff(1) = NoCutoff;
  EXPECT_EQ(LetterGrade(record, 61), "F ");
  EXPECT_EQ(LetterGrade(record, 63), "D ");
}

TEST(LetterGrade, HighestCutoffReachedWins) {
  TClassRecord record;
  TClassBuilder b(record, "Class");
  // Now A+ asks for less than D- does. 75 reaches several cutoffs, and the highest letter wins,
  // not the highest cutoff.
  record.Cutoff(12) = 50;
  EXPECT_EQ(LetterGrade(record, 50), "A+");
  EXPECT_EQ(LetterGrade(record, 75), "A+");
  EXPECT_EQ(LetterGrade(record, 49), "F ");
}

}  // namespace
