/*
 * Checks the texts that grade sheets are put together from: term names, the sheet's title, and
 * padding to a column width. Each function is compared with the exact string, blanks included.
 */
#include "grading/term_names.h"

#include <gtest/gtest.h>

#include "fixtures/class_builder.h"
#include "grading/padded_text.h"

namespace {

TEST(TermName, FollowsTheTermsPerYear) {
  TClassRecord record;
  TClassBuilder b(record, "Biology", 3);
  EXPECT_EQ(TermName(record, 1), "1st Trimester");
  EXPECT_EQ(TermName(record, 2), "2nd Trimester");
  EXPECT_EQ(TermName(record, 3), "3rd Trimester");
  // The same record now gives other names, so the term's name must follow the current value.
  record.TermsPerYear = 4;
  EXPECT_EQ(TermName(record, 2), "2nd Quarter");
  EXPECT_EQ(TermName(record, 4), "4th Quarter");
}

TEST(TermName, GradeSheetTitleNamesTheTerm) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  EXPECT_EQ(GradeSheetTitle(record, 2), "Biology (2nd Quarter)");
  record.ClassName = "";
  EXPECT_EQ(GradeSheetTitle(record, 3), " (3rd Quarter)");
}

// Width is a minimum: 9 characters at width 22 get 13 fillers, while a width at or below the
// text's length, even a negative one, leaves it whole.
TEST(PaddedText, FillsOnTheRightAndNeverCuts) {
  struct Case {
    const char* Text;
    int16_t Width;
    const char* Dots;
    const char* Blanks;
  };
  const Case cases[] = {
      {"Abel, Ann", 22, "Abel, Ann.............", "Abel, Ann             "},
      {"Twenty characters!!!", 22, "Twenty characters!!!..", "Twenty characters!!!  "},
      {"Exactly", 7, "Exactly", "Exactly"},
      {"Too long", 3, "Too long", "Too long"},
      {"", 3, "...", "   "},
      {"Zero", 0, "Zero", "Zero"},
      {"Negative", -5, "Negative", "Negative"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadDots(c.Text, c.Width), c.Dots);
    EXPECT_EQ(PadBlanks(c.Text, c.Width), c.Blanks);
  }
}

TEST(PaddedText, RightAlignedAndNeverCut) {
  EXPECT_EQ(Field(5, 3), "  5");
  EXPECT_EQ(Field(100, 3), "100");
  EXPECT_EQ(Field(12345, 3), "12345");
  // The sign takes up width too, leaving two blanks here.
  EXPECT_EQ(Field(-1, 4), "  -1");
  EXPECT_EQ(Field("T1", 4), "  T1");
  EXPECT_EQ(Field("Final", 4), "Final");
  EXPECT_EQ(Field("", 2), "  ");
}

}  // namespace
