// The program in the whole terminal window: whatever the teacher does while the window is too
// small to show it, nothing changes behind the notice.
#include <gtest/gtest.h>

#include <string>

#include "gradebook_fixture.h"
#include "support/key_script.h"
#include "ui/keys.h"

namespace {

using WholeWindowProgramTest = GradebookTest;

// A score entered, and a question asked, on a screen nobody sees would be the teacher's work
// changed unseen: behind the notice the keys act on nothing.
TEST_F(WholeWindowProgramTest, KeysSentWhileTheWindowIsTooSmallChangeNothing) {
  WriteSmallClass("ALG.TY", "Algebra");
  PlayKeys(term, {K(kbEnter), K(kbEnter)});  // the sign-on box, then Open
  TScreen before;
  term.Then([&] {
    before = term.Screen();
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
  });
  term.Resize({70, 20});
  term.Then([&] { EXPECT_TRUE(OnScreen("Tallyra needs a terminal of 80 x 25 characters.")); });
  PlayKeys(term, {K(kbDown), K(kbTab), K(kbEnter), T("7"), K(kbEnter), K(kbAltX)});
  term.Resize({80, 25});
  term.Then([&] { EXPECT_EQ(term.Screen(), before) << ScreenPicture(term.Screen()); });
  // Nothing changed, so Alt-X ends the program without a question.
  term.Key(kbAltX);
  Play();
  EXPECT_FALSE(term.Exhausted());
}

}  // namespace
