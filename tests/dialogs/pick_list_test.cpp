// The Students and Assignments lists open on the student or assignment the grade sheet or the
// grid has highlighted, and find a name by its first letters as they are typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/assignment_dialogs.h"
#include "dialogs/student_dialogs.h"
#include "fixtures/class_builder.h"
#include "support/stepped_clock.h"

namespace {

const std::vector<std::string> Names = {"Abbott",  "Achebe",   "Brennan", "Costa",
                                        "Delgado", "Fischer",  "Haddad",  "Ibrahim",
                                        "Jensen",  "Kowalski", "Larsen",  "Okafor"};

struct TPickCase {
  const char* What;
  int16_t Highlighted;
  std::vector<TStep> Keys;
  int16_t Picked;
};

const TPickCase Cases[] = {
    {"the highlighted one", 11, {K(kbEnter)}, 11},
    {"the first for none", 0, {K(kbEnter)}, 1},
    {"the first for one past the last", 13, {K(kbEnter)}, 1},
    {"the keys go on from it", 6, {K(kbDown), K(kbEnter)}, 7},
    {"a letter finds the next name it begins", 1, {T("a"), K(kbEnter)}, 2},
    {"more letters spell more of it", 1, {T("ko"), K(kbEnter)}, 10},
    {"going round past the last", 12, {T("b"), K(kbEnter)}, 3},
    {"a letter of no name leaves the highlight", 4, {T("z"), K(kbEnter)}, 4},
    {"Esc still picks none", 5, {T("o"), K(kbEsc)}, 0},
};

TEST(PickLists, TheStudentsListOpensOnTheHighlightedStudentAndFindsByLetters) {
  for (const TPickCase& c : Cases) {
    SCOPED_TRACE(c.What);
    TSteppedClock clock;
    TDialogsBench bench;
    TClassBuilder b(bench.Open, "Names");
    for (const std::string& name : Names) b.Student(name);
    bench.Play(c.Keys);
    EXPECT_EQ(PickStudent(bench.Open, c.Highlighted), c.Picked);
    bench.ExpectScriptDone();
  }
}

TEST(PickLists, TheAssignmentsListDoesTheSame) {
  for (const TPickCase& c : Cases) {
    SCOPED_TRACE(c.What);
    TSteppedClock clock;
    TDialogsBench bench;
    TClassBuilder b(bench.Open, "Names");
    b.Student("Ann");
    for (const std::string& name : Names) b.Assignment(1, name, 10, 1);
    bench.Play(c.Keys);
    EXPECT_EQ(PickAssignment(bench.Open, c.Highlighted), c.Picked);
    bench.ExpectScriptDone();
  }
}

// The list scrolls to the highlighted student, ten names at a time.
TEST_F(DialogTest, TheListShowsTheHighlightedStudent) {
  TClassBuilder b(Open, "Names");
  for (const std::string& name : Names) b.Student(name);
  term.Then([&] {
    const std::vector<std::string> rows = DialogRows(30, 18);
    EXPECT_EQ(rows[2], "║     Brennan            ▲   ║");
    EXPECT_EQ(rows[11], "║     Okafor             ▼   ║");
    // Okafor in the highlight's colour, the others not.
    const TPoint list = DialogOrigin(30, 18);
    EXPECT_NE(term.AttrAt(list.x + 6, list.y + 11), term.AttrAt(list.x + 6, list.y + 10));
  });
  term.Key(kbEnter);
  EXPECT_EQ(PickStudent(Open, 12), 12);
  ExpectScriptDone();
}

}  // namespace
