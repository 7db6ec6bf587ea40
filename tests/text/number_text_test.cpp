/*
 * Runs NumberFromText over a table of texts, each with the value it must give or none.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(NumberFromText, ReadsDecimalTextTheWayTheFieldsHoldIt) {
  struct Case {
    std::string text;
    std::optional<int32_t> value;
  };
  // Leading zeros and leading blanks pass, but a blank inside or after the digits fails, as does
  // 2147483648, one past the int32_t maximum.
  const Case cases[] = {
      {"0", 0},
      {"075", 75},
      {"00200", 200},
      {"99999999", 99999999},
      {"  42", 42},
      {"-5", -5},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"4 2", std::nullopt},
      {"42 ", std::nullopt},
      {"1.5", std::nullopt},
      {"-", std::nullopt},
      {"x", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
