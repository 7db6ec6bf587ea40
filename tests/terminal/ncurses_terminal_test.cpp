#include "terminal/ncurses_terminal.h"

#include <gtest/gtest.h>

namespace {

TEST(NcursesTerminal, EscDelayIsWholeMillisecondsOrTheDefault) {
  struct TCase {
    const char* Value;
    int Ms;
  };
  constexpr int kDefault = TNcursesTerminal::kEscDelayMs;
  for (const TCase& c :
       {TCase{nullptr, kDefault}, TCase{"", kDefault}, TCase{"0", 0}, TCase{"25", 25},
        TCase{"1000", 1000}, TCase{"-5", kDefault}, TCase{"10ms", kDefault}, TCase{" 10", kDefault},
        TCase{"1.5", kDefault}, TCase{"99999999999", kDefault}}) {
    EXPECT_EQ(TNcursesTerminal::EscDelayFrom(c.Value), c.Ms) << (c.Value ? c.Value : "unset");
  }
}

}  // namespace
