/*
 * Pins down the class record's byte layout and the values it starts with. Raw bytes are read and
 * written through memcpy or a byte pointer, so the checks cover what lies in memory, and not just
 * what the accessors answer. The remaining tests cover a reset and the lookup tables.
 */
#include "data/class_record.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ClassRecord, FieldsLieAtTheirFileOffsets) {
  TClassRecord record{};
  record.NumStudents = 0x1234;
  record.Term(2).Score(3, 4) = -1;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  EXPECT_EQ(bytes[33], 0x34);
  EXPECT_EQ(bytes[34], 0x12);
  // Indices count from one, so Score(3, 4) lies two rows of 120 bytes and three two-byte scores
  // into the table: byte 9042.
  const std::size_t cell = 992 + 6302 + 1502 + 120 * 2 + 2 * 3;
  EXPECT_EQ(bytes[cell], 0xFF);
  EXPECT_EQ(bytes[cell + 1], 0xFF);
}

TEST(ClassRecord, ShortStringCutsAndKeepsTrailingBytes) {
  TShortString<5> text;
  text = "abcdef";
  EXPECT_EQ(text.View(), "abcde");
  text = "xy";
  EXPECT_EQ(text.View(), "xy");
  unsigned char raw[6];
  std::memcpy(raw, &text, sizeof raw);
  EXPECT_EQ(raw[0], 2);
  EXPECT_EQ(raw[3], 'c');  // bytes after the length survive
}

TEST(ClassRecord, ShortStringWithDamagedLengthStaysInsideTheField) {
  TShortString<3> text;
  text = "abc";
  unsigned char raw[4];
  std::memcpy(raw, &text, sizeof raw);
  // A length of 200 in a three-character field must be cut to 3, or View would run past the
  // string.
  raw[0] = 200;
  std::memcpy(&text, raw, sizeof raw);
  EXPECT_EQ(text.View(), "abc");
}

TEST(ClassRecord, ResetGivesTheValuesOfANewClass) {
  TClassRecord record{};
  record.ClassName = "Old";
  record.NumStudents = 7;
  record.GradingMethod = gmCategoryWeights;
  record.Category(3).Weight = 50;
  record.Term(4).NumAssignments = 9;
  record.Term(4).Assignment(1).Name = "Kept";
  ResetClassRecord(record);
  EXPECT_TRUE(record.ClassName.Empty());
  EXPECT_EQ(record.TermsPerYear, 4);
  EXPECT_EQ(record.NumStudents, 0);
  EXPECT_EQ(record.GradingMethod, gmTotalPoints);
  for (int k = 1; k <= NumCutoffs; ++k) EXPECT_EQ(record.Cutoff(k), DefaultCutoffs[k - 1]);
  for (int c = 1; c <= NumCategories; ++c) {
    EXPECT_TRUE(record.Category(c).Name.Empty());
    EXPECT_EQ(record.Category(c).Weight, 0);
  }
  for (int t = 1; t <= MaxTerms; ++t) EXPECT_EQ(record.Term(t).NumAssignments, 0);
  // A reset zeroes the assignment count but leaves the old name in its slot.
  EXPECT_EQ(record.Term(4).Assignment(1).Name.View(), "Kept");
}

TEST(ClassRecord, ConstantTables) {
  const char* letters[] = {"--", "F ", "D-", "D ", "D+", "C-", "C ",
                           "C+", "B-", "B ", "B+", "A-", "A ", "A+"};
  // Grade -1 is the no-grade entry "--", so the expected index is one higher: 12 finds "A+" at 13.
  for (int i = -1; i <= 12; ++i) EXPECT_EQ(LetterGradeNames(i), letters[i + 1]);
  EXPECT_EQ(OrdinalSuffixes(3), "rd");
  EXPECT_EQ(TermKindNames(3), "Trimester");
  EXPECT_EQ(TermKindNames(4), "Quarter");
}
