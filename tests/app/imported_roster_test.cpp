// A class made by tallyra-roster from a school's roster, as the program then opens it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "gradebook_fixture.h"
#include "ui/keys.h"

namespace {

using ImportedRosterTest = GradebookTest;

// Exported in UTF-8 with a byte-order mark, with semicolons, the last and the first names in
// columns of their own, in no order.
TEST_F(ImportedRosterTest, OpensWithEveryNameInPlaceAndSorted) {
  WriteFile("roster.csv",
            "\xEF\xBB\xBFNachname;Vorname;Klasse\r\n"
            "Zed;Al;7b\r\n"
            "Müller;Zoë;7b\r\n"
            "Abel;Ann;7b\r\n");
  const std::string import = "'" TALLYRA_ROSTER_PROGRAM
                             "' import --new 'Biology 3' --last Nachname --first Vorname "
                             "roster.csv BIO3.TY >/dev/null";
  ASSERT_EQ(std::system(import.c_str()), 0);
  term.Key(kbEnter);  // the sign-on box
  term.Key(kbEnter);  // the only class of the folder
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology 3 (1st Quarter) "));
    EXPECT_TRUE(Shows({4, 3}, {"Abel, Ann             --   --"}));
  });
  term.Key(kbAltS);
  term.Key(CharToKeyCode('s'));  // edit Student: the list of every student
  term.Then([&] {
    EXPECT_TRUE(Shows({25, 3}, {"╔═[■]═════ Students ═════════╗"}));
    EXPECT_TRUE(Shows({31, 5}, {"Abel, Ann          ", "Müller, Zoë        ", "Zed, Al            ",
                                "                   "}));
  });
  Play();
}

}  // namespace
