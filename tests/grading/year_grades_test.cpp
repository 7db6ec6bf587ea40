/*
 * Checks how term letters combine into semester and final grades. Each row turns letter indexes
 * into scores that earn them, then compares both semesters and the final. The averages are taken
 * over letter indexes, not percentages, and the final comes from the terms, not from the semester
 * grades.
 */
#include "grading/year_grades.h"

#include <gtest/gtest.h>

#include <array>

#include "fixtures/class_builder.h"

namespace {

constexpr int16_t Ungraded = -1;

// A term percentage that earns each letter index with the default cutoffs.
int16_t PercentOf(int16_t index) {
  // F has no cutoff of its own, so index 1 is the first entry of DefaultCutoffs.
  return index == 0 ? 0 : DefaultCutoffs[index - 1];
}

struct TYearCase {
  const char* Name;
  int16_t TermsPerYear;
  std::array<int16_t, 4> Letters;  // letter index of each term block, Ungraded for none
  const char* Semester1;
  const char* Semester2;
  const char* Final;
};

void PrintTo(const TYearCase& c, std::ostream* out) {
  *out << c.Name;
}

class YearGrades : public ::testing::TestWithParam<TYearCase> {};

TEST_P(YearGrades, FromTheTermLetters) {
  const TYearCase& c = GetParam();
  TClassRecord record;
  TClassBuilder b(record, "Class", c.TermsPerYear);
  const int16_t s = b.Student("Student");
  // Runs to MaxTerms, not TermsPerYear, so that a three-term class can hold scores in its fourth
  // block.
  for (int16_t t = 1; t <= MaxTerms; ++t) {
    if (c.Letters[t - 1] == Ungraded) continue;
    b.Score(t, s, b.Assignment(t, "Test", 100, 1), PercentOf(c.Letters[t - 1]));
  }
  EXPECT_EQ(SemesterGrade(record, 1, s), c.Semester1);
  EXPECT_EQ(SemesterGrade(record, 2, s), c.Semester2);
  EXPECT_EQ(FinalGrade(record, s), c.Final);
}

// Indexes 11 and 0 average 5.5: the semester rounds down to 5, C, and the final up to 6, C+.
// Ungraded terms are left out of the final, but a semester needs both its blocks. Semester 2
// averages blocks 3 and 4 even with three terms, so 12 and 0 give C+.
INSTANTIATE_TEST_SUITE_P(
    Table, YearGrades,
    ::testing::Values(
        TYearCase{"AAndFMakeC", 4, {11, 0, Ungraded, Ungraded}, "C ", "--", "C+"},
        TYearCase{"SemesterNeedsBothQuarters", 4, {10, Ungraded, Ungraded, 9}, "--", "--", "A-"},
        TYearCase{
            "SemesterRoundsDownFinalRoundsUp", 4, {8, 9, Ungraded, Ungraded}, "B ", "--", "B+"},
        TYearCase{"TrimestersBBPlusBPlus", 3, {8, 9, 9, Ungraded}, "B ", "--", "B+"},
        TYearCase{"QuartersAAndBGraded", 4, {11, Ungraded, 8, Ungraded}, "--", "--", "A-"},
        TYearCase{"TrimestersAPlusFF", 3, {12, 0, 0, Ungraded}, "C+", "--", "C-"},
        TYearCase{"NothingGraded", 4, {Ungraded, Ungraded, Ungraded, Ungraded}, "--", "--", "--"},
        // The hidden fourth block of a three-term class keeps its scores but counts no more.
        TYearCase{"HiddenFourthTermIgnored", 3, {12, 12, 12, 0}, "A+", "C+", "A+"},
        TYearCase{"FourthTermCountsInQuarters", 4, {12, 12, 12, 0}, "A+", "C+", "B+"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
