#include "ui/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/stepped_clock.h"

namespace {

struct TTypedKey {
  int PauseMs;  // since the key before
  char Ch;
  int Found;  // the item Find answers; the list stays where it was on -1
};

TEST(TypeAhead, LettersWithinASecondLengthenTheSearchAndAPauseStartsANewOne) {
  const std::vector<std::string> names = {
      "Abbott, Grace",   "Achebe, Ngozi", "Brennan, Liam", "Okafor, Chidi",
      "O'Neill, Declan", "\x99lund, Eva", "Sato, Hana",    "Smith, Al",
  };
  const TTypedKey keys[] = {
      {0, 'o', 3},        // a new search starts after the current item
      {0, 'k', 3},        // "OK": the current item still matches
      {1000, 'o', 4},     // a new search never stays on the current item
      {1000, 'a', 0},     // a pause: "A", going round past the last name
      {0, 'c', 1},        // "AC"
      {0, 'x', -1},       // "ACX" matches nothing and is forgotten
      {0, 'h', 1},        // "ACH"
      {1000, 'S', 6},     // either case
      {0, 's', 7},        // one letter again steps to the next name it begins
      {0, 's', 6},        // and goes round
      {1000, '\x94', 5},  // the code page's small o with dots finds its capital
      {1000, ' ', -1},    // a blank begins nothing
      {1000, 'o', 3},     //
      {0, '\'', 4},       // "O'"
      {999, 'k', -1},     // still within the search: "O'K" matches nothing
      {1000, 'b', 2},     //
      {999, 'r', 2},      // "BR"
      {1000, 'r', -1},    // a new search for "R"
      {1000, 'a', 0},    {0, 'b', 0}, {0, 'b', 0}, {0, 'o', 0}, {0, 't', 0},
      {0, 't', 0},       {0, ',', 0}, {0, ' ', 0}, {0, 'g', 0},  // a blank within a name
      {0, 'n', -1},
  };
  TSteppedClock clock;
  TTypeAhead typeAhead;
  int current = 0;
  int step = 0;
  for (const TTypedKey& key : keys) {
    clock.Advance(key.PauseMs);
    const int found =
        typeAhead.Find(static_cast<uint8_t>(key.Ch), current, static_cast<int>(names.size()),
                       [&](int item) { return std::string_view(names[item]); });
    EXPECT_EQ(found, key.Found) << "key " << step << " '" << key.Ch << "'";
    if (found >= 0) current = found;
    ++step;
  }
}

TEST(TypeAhead, AnEmptyListAndKeysThatAreNoCharacters) {
  TSteppedClock clock;
  TTypeAhead typeAhead;
  const auto name = [](int) { return std::string_view("Abel, Ann"); };
  EXPECT_EQ(typeAhead.Find('a', 0, 0, name), -1);
  for (const uint8_t ch : {0x00, 0x08, 0x0D, 0x1B, 0x7F}) {
    EXPECT_FALSE(typeAhead.Takes(ch)) << int{ch};
    EXPECT_EQ(typeAhead.Find(ch, 0, 1, name), -1) << int{ch};
  }
  EXPECT_TRUE(typeAhead.Takes('a'));
  EXPECT_EQ(typeAhead.Find('a', 0, 1, name), 0);
}

}  // namespace
