#include "workflow/replace_confirm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"

namespace {

class ReplaceConfirmTest : public ::testing::Test, public TDialogsBench {};

// The box is 40 wide while the name leaves room, grows with a longer one, as a student's report
// may have, and cuts a name wider than the screen, so that the name and the question always show.
TEST_F(ReplaceConfirmTest, TheBoxGrowsWithTheNameAndCutsOneWiderThanTheScreen) {
  struct TCase {
    std::string Name;
    int Width;
    std::string Line;
  };
  const std::string longest(70, 'x');
  const std::vector<TCase> cases = {
      {"PERIOD3.TY", 40, "PERIOD3.TY already exists."},
      {"Okafor-Williams_Chinonso.pdf", 52, "Okafor-Williams_Chinonso.pdf already exists."},
      {longest, 80, std::string(53, 'x') + "... already exists."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    term.Then([&] {
      const std::vector<std::string> rows = DialogRows(c.Width, 10);
      const size_t room = static_cast<size_t>(c.Width) - 4;
      const size_t left = (room - c.Line.size()) / 2;
      EXPECT_EQ(rows[2], "║ " + std::string(left, ' ') + c.Line +
                             std::string(room - left - c.Line.size(), ' ') + " ║")
          << Screen();
      EXPECT_NE(rows[3].find("Replace it?"), std::string::npos) << Screen();
    });
    term.Key(kbEsc);
    EXPECT_FALSE(ConfirmReplace(c.Name));
  }
  ExpectScriptDone();
}

}  // namespace
