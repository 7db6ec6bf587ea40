#include "tools/roster/csv_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CsvReader, DelimiterOfTheFirstLine) {
  struct Case {
    const char* Text;
    std::optional<char> Delimiter;
  };
  const Case cases[] = {
      {"Name,Grade\r\nLee;Ann\r\n", ','},
      {"Name;Grade;Class", ';'},
      {"Name\tGrade", '\t'},
      {"\"Last, First\";Grade", ';'},  // a comma inside quotes does not count
      {"a,b;c;d", ';'},
      {"a;b,c", ','},  // a tie goes to the comma
      {"Name\r\nLee, Ann", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectDelimiter(c.Text), c.Delimiter) << c.Text;
}

// Each record as its line number, then its fields.
using TRows = std::vector<std::pair<int, std::vector<std::string>>>;

TRows RowsOf(const TCsvText& csv) {
  TRows rows;
  for (const TCsvRecord& record : csv.Records) rows.emplace_back(record.Line, record.Fields);
  return rows;
}

TEST(CsvReader, RecordsWithTheirLines) {
  struct Case {
    const char* Text;
    std::optional<char> Delimiter;
    TRows Rows;
  };
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", ',', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"a;b", ';', {{1, {"a", "b"}}}},
      {"\"Lee, Ann\",\"Say \"\"hi\"\"\"\n", ',', {{1, {"Lee, Ann", "Say \"hi\""}}}},
      // A quoted line break belongs to the field; the next record starts two lines on.
      {"\"two\r\nlines\",x\nnext", ',', {{1, {"two\r\nlines", "x"}}, {3, {"next"}}}},
      {"a\nb\rc\r\n\r\nd", ',', {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}, {4, {""}}, {5, {"d"}}}},
      {",,\n", ',', {{1, {"", "", ""}}}},
      {"Lee, Ann\n", std::nullopt, {{1, {"Lee, Ann"}}}},
      {"x\t\"y\"\t", '\t', {{1, {"x", "y", ""}}}},
      // Quotes that open no field are characters of it, as spreadsheets take them.
      {"O\"Brien,\"Lee\" Jr\n", ',', {{1, {"O\"Brien", "Lee Jr"}}}},
  };
  for (const Case& c : cases) {
    const TCsvText csv = ReadCsv(c.Text, c.Delimiter);
    EXPECT_EQ(RowsOf(csv), c.Rows) << c.Text;
    EXPECT_EQ(csv.UnclosedQuoteLine, 0) << c.Text;
  }
}

TEST(CsvReader, AQuoteNeverClosedIsToldByItsLine) {
  const TCsvText csv = ReadCsv("Name\nLee\n\"Open,\nrest\n", ',');
  EXPECT_EQ(csv.UnclosedQuoteLine, 3);
  EXPECT_EQ(RowsOf(csv), (TRows{{1, {"Name"}}, {2, {"Lee"}}, {3, {"Open,\nrest\n"}}}));
}

}  // namespace
