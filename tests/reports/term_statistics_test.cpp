#include "reports/term_statistics.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "fixtures/biology_class.h"
#include "fixtures/class_test.h"

namespace {

TEST(TermStatistics, FiguresOfTheValuesThatAreThere) {
  struct Case {
    std::vector<int16_t> Values;
    TFigures Figures;  // Count, Missing, Sum, MeanTenths, MedianTenths, Lowest, Highest
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0}},
      {{NoScore, NoScore}, {0, 2, 0, 0, 0, 0, 0}},
      {{7}, {1, 0, 7, 70, 70, 7, 7}},
      // 20 / 3 is 6.67, so 6.7; the middle of 4, 7, 9 is 7 whatever the order.
      {{9, NoScore, 4, 7}, {3, 1, 20, 67, 70, 4, 9}},
      // 1 / 3 is 0.33, so 0.3: a tenth is rounded down below its half.
      {{1, 0, 0}, {3, 0, 1, 3, 0, 0, 1}},
      // 5.25 is half a hundredth above 5.2 and below 5.3: the half goes up. An even count takes
      // the mean of the middle two, 3 and 8.
      {{10, 3, 8, 0}, {4, 0, 21, 53, 55, 0, 10}},
      {{2, 1}, {2, 0, 3, 15, 15, 1, 2}},
      {{200, 200, 150, NoScore, 0}, {4, 1, 550, 1375, 1750, 0, 200}},
  };
  for (const Case& c : cases) {
    const TFigures got = FiguresOf(c.Values);
    const TFigures& want = c.Figures;
    const std::string values = ::testing::PrintToString(c.Values);
    EXPECT_EQ(got.Count, want.Count) << values;
    EXPECT_EQ(got.Missing, want.Missing) << values;
    EXPECT_EQ(got.Sum, want.Sum) << values;
    if (want.Count == 0) continue;
    EXPECT_EQ(got.MeanTenths, want.MeanTenths) << values;
    EXPECT_EQ(got.MedianTenths, want.MedianTenths) << values;
    EXPECT_EQ(got.Lowest, want.Lowest) << values;
    EXPECT_EQ(got.Highest, want.Highest) << values;
  }
}

TEST(TermStatistics, TenthsWithTheirDecimal) {
  const std::pair<int, const char*> cases[] = {{815, "81.5"}, {1000, "100.0"}, {0, "0.0"},
                                               {7, "0.7"},    {-5, "-0.5"},    {-123, "-12.3"}};
  for (const auto& [tenths, text] : cases) EXPECT_EQ(TenthsText(tenths), text) << tenths;
}

// Biology's second quarter: Abel 92, 10, 9 and a bonus 3 (Tests 92, Homework 110, term 95%,
// A); Brook 71, none, 10 and no bonus (Tests 71, Homework 50, term 67%, D+).
class TermStatisticsOfAClass : public ClassTest {};

TEST_F(TermStatisticsOfAClass, EveryAssignmentTheTermPercentagesAndTheLetters) {
  BuildBiology(Open);
  const TTermStatistics statistics = TermStatistics(ClassRec, 2);
  ASSERT_EQ(statistics.Assignments.size(), 4u);
  struct Want {
    int Count, Missing, MeanTenths;
    std::optional<int> MeanPercentTenths;
  };
  // Brook owes Worksheet 1, but nobody owes the bonus Extra credit.
  const Want wants[] = {{2, 0, 815, 815}, {1, 1, 100, 1000}, {2, 0, 95, 950}, {1, 0, 30, {}}};
  for (std::size_t i = 0; i < 4; ++i) {
    const TAssignmentStatistics& got = statistics.Assignments[i];
    EXPECT_EQ(got.Assignment, static_cast<int16_t>(i + 1));
    EXPECT_EQ(got.Scores.Count, wants[i].Count) << i;
    EXPECT_EQ(got.Scores.Missing, wants[i].Missing) << i;
    EXPECT_EQ(got.Scores.MeanTenths, wants[i].MeanTenths) << i;
    // The scores against their points possible: 163 of 200 is 81.5 percent.
    EXPECT_EQ(got.MeanPercentTenths, wants[i].MeanPercentTenths) << i;
  }
  EXPECT_EQ(statistics.Category(1).MeanTenths, 815);
  EXPECT_EQ(statistics.Category(2).MeanTenths, 800);
  EXPECT_EQ(statistics.Category(2).Lowest, 50);
  EXPECT_EQ(statistics.Category(2).Highest, 110);
  for (int c : {3, 4}) {
    EXPECT_EQ(statistics.Category(c).Count, 0) << c;
    EXPECT_EQ(statistics.Category(c).Missing, 2) << c;
  }
  EXPECT_EQ(statistics.Percentages.MeanTenths, 810);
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
