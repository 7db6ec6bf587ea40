/*
 * Holds CsvText to quoting commas, quotes and line ends, and to putting an apostrophe before a
 * leading formula character.
 */
#include "reports/csv_cells.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvCells, TextCellsAreQuotedAndNeverFormulas) {
  struct Case {
    const char* Text;
    const char* Cell;
  };
  // The apostrophe goes inside the quotes: "-2, -3" needs both, while "Smith=5" needs neither as
  // its sign isn't first.
  const Case cases[] = {
      {"Abel, Ann", "\"Abel, Ann\""},
      {"Plain", "Plain"},
      {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
      {"+1", "'+1"},
      {"-2, -3", "\"'-2, -3\""},
      {"@cmd", "'@cmd"},
      {"\tTab", "'\tTab"},
      {"\rReturn", "\"'\rReturn\""},
      {"Smith=5", "Smith=5"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvText(c.Text), c.Cell) << c.Text;
}

}  // namespace
