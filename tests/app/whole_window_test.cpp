// The program in the whole terminal window: whatever the teacher does while the window is too
// small to show it, nothing changes behind the notice; and wherever the focus goes, the caret
// goes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/class_builder.h"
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

// Screen readers and magnifiers follow the terminal's caret, so after every key it stands on
// what has the focus: shown in a field, hidden but in place on a list, a button or a menu.
TEST_F(WholeWindowProgramTest, TheCaretStandsOnTheFocusedItemAfterEveryKey) {
  TClassBuilder b(Open, "Algebra");
  b.Student("Abel, Ann");
  b.Student("Brook, Ben");
  b.Assignment(1, "Quiz 1", 10, 1);
  b.Assignment(1, "Quiz 2", 10, 1);
  WriteClass("ALG.TY");
  struct TLook {
    TStep Key;
    std::string At;  // the text the caret stands on, or `Offset` cells from its start
    int Offset;
    bool Visible;
  };
  const std::vector<TLook> session = {
      {{}, "OK", 0, false},                     // the sign-on box's button
      {K(kbEnter), "ALG", 0, false},            // the first class of Open Class
      {K(kbEnter), "Abel, Ann", 0, false},      // the student line
      {K(kbDown), "Brook, Ben", 0, false},      // the next student
      {K(kbTab), "Quiz 1", 0, false},           // the highlighted score line
      {K(kbDown), "Quiz 2", 0, false},          // the next one
      {K(kbEnter), "(10 possible)", -9, true},  // the empty score field
      {T("7"), "(10 possible)", -8, true},      // after the digit typed
      {K(kbEnter), "Quiz 2", 0, false},         // back on the score line
      {K(kbF1), "enter or change", 0, false},   // help's first cross reference
      {K(kbTab), "student line", 0, false},     // its next
      {K(kbEsc), "Quiz 2", 0, false},           // back again
      {K(kbAltC), "Make class...", 0, false},   // the first item of the menu
      {K(kbDown), "Open class...", 0, false},   // the next
      {K(kbEsc), "Classes", 0, false},          // its title, the box closed
      {K(kbEsc), "Quiz 2", 0, false},           // the score line
  };
  std::vector<TCaret> carets;
  std::vector<TPoint> places;
  for (const TLook& look : session) {
    if (look.Key.Key != kbNoKey || !look.Key.Text.empty()) PlayKeys(term, {look.Key});
    term.Then([&] {
      carets.push_back(term.Screen().Caret);
      places.push_back(term.Find(look.At));
    });
  }
  term.Key(kbAltX);
  term.Key(CharToKeyCode('n'));  // the score entered goes unsaved
  Play();
  ASSERT_EQ(carets.size(), session.size());
  for (size_t i = 0; i < session.size(); ++i) {
    ASSERT_NE(places[i], (TPoint{-1, -1})) << session[i].At;
    EXPECT_EQ(carets[i], (TCaret{places[i] + TPoint{session[i].Offset, 0}, session[i].Visible}))
        << "at \"" << session[i].At << "\", step " << i;
  }
}

}  // namespace
