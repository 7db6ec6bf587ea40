#include "reports/term_statistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/biology_class.h"
#include "fixtures/class_test.h"

namespace {

TEST(TermStatistics, FiguresOfTheValuesThatAreThere) {
  struct Case {
    std::vector<int16_t> Values;
    TFigures Figures;  // Count, Missing, Sum, Mean, Median, Lowest, Highest
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0}},
      {{NoScore, NoScore}, {0, 2, 0, 0, 0, 0, 0}},
      {{7}, {1, 0, 7, 7, 7, 7, 7}},
      // 20 / 3 is rounded down; the middle of 4, 7, 9 is 7 whatever the order.
      {{9, NoScore, 4, 7}, {3, 1, 20, 6, 7, 4, 9}},
      // An even count takes the mean of the middle two, 8 and 3, rounded down.
      {{10, 3, 8, 0}, {4, 0, 21, 5, 5, 0, 10}},
      {{2, 1}, {2, 0, 3, 1, 1, 1, 2}},
      {{200, 200, 150, NoScore, 0}, {4, 1, 550, 137, 175, 0, 200}},
  };
  for (const Case& c : cases) {
    const TFigures got = FiguresOf(c.Values);
    const TFigures& want = c.Figures;
    const std::string values = ::testing::PrintToString(c.Values);
    EXPECT_EQ(got.Count, want.Count) << values;
    EXPECT_EQ(got.Missing, want.Missing) << values;
    EXPECT_EQ(got.Sum, want.Sum) << values;
    if (want.Count == 0) continue;
    EXPECT_EQ(got.Mean, want.Mean) << values;
    EXPECT_EQ(got.Median, want.Median) << values;
    EXPECT_EQ(got.Lowest, want.Lowest) << values;
    EXPECT_EQ(got.Highest, want.Highest) << values;
  }
}

class TermStatisticsOfAClass : public ClassTest {};

// Biology's second quarter: Abel 92, 10, 9 and a bonus 3 (95%, A); Brook 71, none, 10, none
// (67%, D+).
TEST_F(TermStatisticsOfAClass, EveryAssignmentTheTermPercentagesAndTheLetters) {
  BuildBiology(Open);
  const TTermStatistics statistics = TermStatistics(ClassRec, 2);
  ASSERT_EQ(statistics.Assignments.size(), 4u);
  struct Want {
    int Count, Missing, Mean, MeanPercent;
  };
  const Want wants[] = {{2, 0, 81, 81}, {1, 1, 10, 100}, {2, 0, 9, 95}, {1, 1, 3, NoGrade}};
  for (std::size_t i = 0; i < 4; ++i) {
    const TAssignmentStatistics& got = statistics.Assignments[i];
    EXPECT_EQ(got.Assignment, static_cast<int16_t>(i + 1));
    EXPECT_EQ(got.Scores.Count, wants[i].Count) << i;
    EXPECT_EQ(got.Scores.Missing, wants[i].Missing) << i;
    EXPECT_EQ(got.Scores.Mean, wants[i].Mean) << i;
    // From the sum, not from the rounded mean: 19 of 20 is 95, where 9 of 10 would be 90.
    EXPECT_EQ(got.MeanPercent, wants[i].MeanPercent) << i;
  }
  EXPECT_EQ(statistics.Percentages.Count, 2);
  EXPECT_EQ(statistics.Percentages.Lowest, 67);
  EXPECT_EQ(statistics.Percentages.Highest, 95);
  std::array<int, NumCutoffs + 2> letters{};
  letters[11 + 1] = 1;  // A
  letters[3 + 1] = 1;   // D+
  EXPECT_EQ(statistics.LetterCounts, letters);

  // A term without assignments grades nobody.
  const TTermStatistics empty = TermStatistics(ClassRec, 1);
  EXPECT_TRUE(empty.Assignments.empty());
  EXPECT_EQ(empty.Percentages.Count, 0);
  EXPECT_EQ(empty.Percentages.Missing, 2);
  EXPECT_EQ(empty.LetterCount(-1), 2);
}

}  // namespace
