/*
 * Drives the dialog that edits the four categories of a class, with keys and checks queued before
 * EditCategories runs. The dialog works on its own copy of the names and weights: OK checks the
 * weights and then stores the four rows together, while Esc leaves the record alone.
 * EditCategories is given only the open class, so besides the record the tests look at
 * ClassChanged, not at a log of host steps.
 */
#include "dialogs/categories_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/class_builder.h"
#include "ui/input_line.h"

namespace {

using TCategories = std::vector<std::pair<std::string, int16_t>>;

// Rows 3 and 4 are left unnamed with weight 0, so the tests cover unused rows as well.
void MakeClass(TOpenClass& open) {
  TClassBuilder(open, "Algebra I").Category(1, "Homework", 20).Category(2, "Tests", 80);
}

// Takes all the category slots, used or not, so one comparison also catches a change in an unnamed
// row.
TCategories Categories(const TClassRecord& record) {
  TCategories all;
  for (const TCategoryRec& c : record.Categories) all.emplace_back(c.Name.Str(), c.Weight);
  return all;
}

// The rows as MakeClass sets them, which is also what must remain after a refused or cancelled
// entry.
const TCategories Before = {{"Homework", 20}, {"Tests", 80}, {"", 0}, {"", 0}};

TEST_F(DialogTest, CategoriesDialogShowsFourRowsWithAHintForEachField) {
  MakeClass(Open);
  term.Then([&] {
    ExpectDialog(40, {
                         "╔═[■]═════════ Categories ═════════════╗",
                         "║                                      ║",
                         "║     Category              Weight     ║",
                         "║     Homework              20         ║",
                         "║                                      ║",
                         "║     Tests                 80         ║",
                         "║                                      ║",
                         "║                           0          ║",
                         "║                                      ║",
                         "║                           0          ║",
                         "║                                      ║",
                         "║                                      ║",
                         "║          OK    ▄     Cancel  ▄       ║",
                         "║        ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀       ║",
                         "║                                      ║",
                         "╚══════════════════════════════════════╝",
                     });
  });
  // Name and weight alternate down the rows, then come the buttons.
  for (int row = 1; row <= 4; ++row) {
    // The name in row 1 has the focus from the start; each later row is reached by a Tab from the
    // weight above it.
    if (row > 1) term.Key(kbTab);
    term.Then([&] { EXPECT_EQ(Hint(), "Enter a name for this category"); });
    term.Key(kbTab);
    term.Then([&] { EXPECT_EQ(Hint(), "Enter a weight for this category"); });
  }
  term.Key(kbTab);
  term.Then([&] { EXPECT_EQ(Hint(), "Press ENTER to accept, ESC to cancel"); });
  term.Key(kbEsc);
  EditCategories(Open);
  ExpectScriptDone();
}

TEST(CategoriesDialog, OkStoresNamesAndWeightsAsTyped) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    TCategories after;
  };
  // One Tab reaches the first weight, and two more pass over the next name to the next weight. The
  // names keep their text.
  const auto weights = [](const char* w1, const char* w2, const char* w3, const char* w4) {
    return std::vector<TStep>{K(kbTab), T(w1), K(kbTab), K(kbTab), T(w2), K(kbTab),
                              K(kbTab), T(w3), K(kbTab), K(kbTab), T(w4), K(kbEnter)};
  };
  // Each weight is limited to 100, but their sum is not: four times 60 makes 240 and is stored.
  // Names and weights do not depend on each other, so an unnamed row may hold 60 and a cleared
  // name keeps its 20.
  const Case cases[] = {
      {"50, 50, 0, 0",
       weights("50", "50", "0", "0"),
       {{"Homework", 50}, {"Tests", 50}, {"", 0}, {"", 0}}},
      {"a sum past 100",
       weights("60", "60", "60", "60"),
       {{"Homework", 60}, {"Tests", 60}, {"", 60}, {"", 60}}},
      {"a cleared weight is 0",
       {K(kbTab), K(kbDel), K(kbEnter)},
       {{"Homework", 0}, {"Tests", 80}, {"", 0}, {"", 0}}},
      {"a cleared name", {K(kbDel), K(kbEnter)}, {{"", 20}, {"Tests", 80}, {"", 0}, {"", 0}}},
      {"names typed",
       {T("Quizzes"), K(kbTab), K(kbTab), K(kbTab), K(kbTab), T("Labs"), K(kbEnter)},
       {{"Quizzes", 20}, {"Tests", 80}, {"Labs", 0}, {"", 0}}},
      {"nothing changed", {K(kbEnter)}, Before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeClass(bench.Open);
    bench.Play(c.script);
    EditCategories(bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(Categories(bench.ClassRec), c.after);
    // OK sets the flag in every case, even the one where nothing was edited.
    EXPECT_TRUE(bench.ClassChanged);
  }
}

// The lowest offending row is reported first, since the later fields are asked first.
TEST_F(DialogTest, CategoriesDialogRefusesAWeightAboveAHundred) {
  MakeClass(Open);
  // Four Tabs lead from the weight in row 1 to the weight in row 3, so both 101 and 150 are
  // waiting when Enter is pressed.
  Play({K(kbTab), T("101"), K(kbTab), K(kbTab), K(kbTab), K(kbTab), T("150"), K(kbEnter)});
  term.Then([&] {
    EXPECT_NE(term.Find("Percents cannot exceed 100"), (TPoint{-1, -1})) << Screen();
  });
  term.Key(kbEnter);
  term.Then([&] {
    auto* line = dynamic_cast<TInputLine*>(Focused());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Origin, (TPoint{27, 7}));  // the third row's weight
    // The refused 150 comes back with its three characters selected, so the 10 typed next replaces
    // it.
    EXPECT_EQ(line->SelEnd() - line->SelStart(), 3);
  });
  Play({T("10"), K(kbEnter)});
  term.Then([&] {
    EXPECT_NE(term.Find("Percents cannot exceed 100"), (TPoint{-1, -1})) << Screen();
    // Row 3 is valid by now, yet nothing has been stored, because row 1 still holds 101. One bad
    // weight holds back the whole entry.
    EXPECT_EQ(Categories(ClassRec), Before);
  });
  term.Key(kbEnter);
  term.Then([&] { EXPECT_EQ(Focused()->Origin, (TPoint{27, 3})); });
  term.Key(kbEsc);
  EditCategories(Open);
  ExpectScriptDone();
  EXPECT_EQ(Categories(ClassRec), Before);
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, CategoriesDialogCancelledKeepsTheCategories) {
  MakeClass(Open);
  Play({T("Quizzes"), K(kbTab), T("5"), K(kbEsc)});
  EditCategories(Open);
  ExpectScriptDone();
  EXPECT_EQ(Categories(ClassRec), Before);
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, CategoriesDialogNeedsAnOpenClass) {
  MakeClass(Open);
  // The record is still filled in; the ClassOpen flag alone keeps the dialog from opening, and the
  // Enter stays unread.
  ClassOpen = false;
  term.Key(kbEnter);
  EditCategories(Open);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_FALSE(ClassChanged);
}

}  // namespace
