/*
 * Draws static text in a dialog and compares whole rows, padding included. A leading \x03 centres
 * the text up to the next \r, on each row it wraps to.
 */
#include "ui/static_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"

namespace {

using StaticTextTest = ControlFixture;

struct LayoutCase {
  std::string Text;
  int Width;
  std::vector<std::string> Rows;  // each row of the view, blanks included
};

TEST(StaticTextLayoutTest, CentresBreaksAndWraps) {
  // Literals are split after \x03 where the next letter is a hex digit, which the escape would
  // otherwise swallow. An odd blank goes to the right: 9 characters in 16 columns leave 3 and 4. A
  // word wider than the view is cut at its width.
  const LayoutCase cases[] = {
      {"\x03"
       "Drop Smith\r\x03"
       "from Bio?",
       16,
       {"   Drop Smith   ", "   from Bio?    ", "                "}},
      {"Student:    Ann\rCategory:   Tests",
       16,
       {"Student:    Ann ", "Category:       ", "Tests           "}},
      {"\x03one\rtwo", 9, {"   one   ", "two      ", "         "}},
      {"the quick brown fox", 10, {"the quick ", "brown fox ", "          "}},
      {"\x03the quick brown fox", 12, {" the quick  ", " brown fox  ", "            "}},
      {"\x03"
       "a b c d",
       5,
       {"a b c", "  d  ", "     "}},
      {"abcdefghijkl", 5, {"abcde", "fghij", "kl   "}},
      {"one\r\rthree", 5, {"one  ", "     ", "three"}},
  };
  for (const LayoutCase& c : cases) {
    TDialogBench b;
    b.Add(std::make_unique<TStaticText>(TRect(2, 2, 2 + c.Width, 5), c.Text));
    b.Exec();
    for (size_t y = 0; y < c.Rows.size(); ++y) {
      EXPECT_EQ(b.Text(2, static_cast<int>(y) + 2, c.Width), c.Rows[y])
          << "text " << c.Text << " row " << y;
    }
  }
}

TEST_F(StaticTextTest, DrawsInTheStaticTextColour) {
  Add(std::make_unique<TStaticText>(TRect(2, 2, 12, 3), "Hello"));
  Exec();
  EXPECT_EQ(Text(2, 2, 10), "Hello     ");
  EXPECT_EQ(Attr(2, 2), Role(6));
  // Past the end of the text, the blanks carry the same colour.
  EXPECT_EQ(Attr(11, 2), Role(6));
}

}  // namespace
