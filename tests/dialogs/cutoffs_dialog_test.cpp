/*
 * Checks the letter grade cutoffs dialog by queueing keys and looks and then calling EditCutoffs,
 * which plays them. The record numbers cutoffs upwards from D-, while the fields run downwards
 * from A+, so the tests convert between the two orders. Results are compared as whole arrays or
 * whole records, so a change to a neighbouring cutoff fails too.
 */
#include "dialogs/cutoffs_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/class_builder.h"
#include "ui/input_line.h"

namespace {

using TCutoffs = std::array<int16_t, NumCutoffs>;  // D- .. A+

// The record counts cutoffs from 1 and the array from 0, so D- is cutoff 1 at index 0 and A+ is
// cutoff 12 at index 11.
TCutoffs Cutoffs(const TClassRecord& record) {
  TCutoffs all{};
  for (int k = 1; k <= NumCutoffs; ++k) all[k - 1] = record.Cutoff(k);
  return all;
}

// k is the record's number, 1 to NumCutoffs, and is not checked; 0 would index outside the array.
TCutoffs DefaultsWith(int k, int16_t value) {
  TCutoffs all = DefaultCutoffs;
  all[k - 1] = value;
  return all;
}

// Focus starts on A+, so n Tabs reach field n + 1: 6 lead to C+, 11 to D- and 12 to the OK button.
std::vector<TStep> Tabs(int n) {
  return std::vector<TStep>(static_cast<size_t>(n), K(kbTab));
}

std::vector<TStep> operator+(std::vector<TStep> a, const std::vector<TStep>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DialogTest, CutoffsDialogShowsANewClassInFourColumns) {
  TClassBuilder(Open, "Algebra I");
  term.Then([&] {
    ExpectDialog(43, {
                         "╔═[■]═════ Letter Grade Cutoffs ══════════╗",
                         "║                                         ║",
                         "║  A+ 97     B+ 87     C+ 77     D+ 67    ║",
                         "║                                         ║",
                         "║  A  93     B  83     C  73     D  63    ║",
                         "║                                         ║",
                         "║  A- 90     B- 80     C- 70     D- 60    ║",
                         "║                                         ║",
                         "║                                         ║",
                         "║          OK    ▄       Cancel  ▄        ║",
                         "║        ▀▀▀▀▀▀▀▀▀       ▀▀▀▀▀▀▀▀▀        ║",
                         "║                                         ║",
                         "╚═════════════════════════════════════════╝",
                     });
    EXPECT_EQ(Hint(), "Enter a cutoff for each letter grade");
  });
  Play(Tabs(12));
  term.Then([&] { EXPECT_EQ(Hint(), "Enter a cutoff for each letter grade"); });  // on OK
  term.Key(kbEsc);
  EditCutoffs(Open);
  ExpectScriptDone();
}

// Tab runs down the A column, then the B, C and D columns; field j holds cutoff 13 - j.
TEST_F(DialogTest, CutoffsDialogTabOrderRunsDownEachColumn) {
  TClassBuilder(Open, "Algebra I");
  // Each number replaces the default in its field: 1 goes to A+, cutoff 12, and 12 goes to D-,
  // cutoff 1. The last Tab leaves the focus on OK.
  for (int j = 1; j <= NumCutoffs; ++j) Play({T(std::to_string(j)), K(kbTab)});
  term.Key(kbEnter);  // on OK
  EditCutoffs(Open);
  ExpectScriptDone();
  for (int j = 1; j <= NumCutoffs; ++j) EXPECT_EQ(ClassRec.Cutoff(13 - j), j) << "field " << j;
}

// An emptied field becomes NoCutoff, while a typed 0 is stored as 0 and 075 as 75. The limit of
// 100 is itself allowed, and the letters need not descend: C+ at 85 is accepted above B- at 80.
TEST(CutoffsDialog, OkStoresEveryFieldAsTyped) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    TCutoffs cutoffs;
  };
  const Case cases[] = {
      {"nothing changed", {K(kbEnter)}, DefaultCutoffs},
      {"A+ cleared", {K(kbDel), K(kbEnter)}, DefaultsWith(12, NoCutoff)},
      {"075 in A", Tabs(1) + std::vector{T("075"), K(kbEnter)}, DefaultsWith(11, 75)},
      {"0 in D-", Tabs(11) + std::vector{T("0"), K(kbEnter)}, DefaultsWith(1, 0)},
      {"100 in A+", {T("100"), K(kbEnter)}, DefaultsWith(12, 100)},
      {"C+ above B-", Tabs(6) + std::vector{T("85"), K(kbEnter)}, DefaultsWith(6, 85)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    TClassBuilder(bench.Open, "Algebra I");
    bench.Play(c.script);
    EditCutoffs(bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(Cutoffs(bench.ClassRec), c.cutoffs);
    EXPECT_TRUE(bench.ClassChanged);
  }
}

TEST_F(DialogTest, CutoffsDialogShowsALetterOutOfUseEmpty) {
  TClassBuilder(Open, "Algebra I");
  ClassRec.Cutoff(12) = NoCutoff;
  term.Then(
      [&] { EXPECT_EQ(DialogRows(43, 13)[2], "║  A+        B+ 87     C+ 77     D+ 67    ║"); });
  term.Key(kbEsc);
  EditCutoffs(Open);
}

TEST_F(DialogTest, CutoffsDialogRefusesAPercentAboveAHundred) {
  TClassBuilder(Open, "Algebra I");
  const TClassRecord before = ClassRec;
  // Seven Tabs pass A+, A, A-, B+, B, B- and C+ to reach C.
  Play(Tabs(7) + std::vector{T("150"), K(kbEnter)});
  term.Then([&] {
    EXPECT_NE(term.Find("Percents cannot exceed 100"), (TPoint{-1, -1})) << Screen();
  });
  // This Enter goes to the message box; the next look finds the dialog still open beneath it.
  term.Key(kbEnter);
  term.Then([&] {
    auto* line = dynamic_cast<TInputLine*>(Focused());
    // ASSERT leaves the look at once, so a focus on some other control fails here instead of
    // dereferencing null below.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Origin, (TPoint{25, 4}));  // the C field
    EXPECT_EQ(line->Text(), "150");
    // All three digits are selected, so the next number typed replaces the refused one.
    EXPECT_EQ(line->SelEnd() - line->SelStart(), 3);
    // Looked at before Esc as well, so the refused OK itself must have stored nothing, not even
    // the valid fields.
    EXPECT_TRUE(RecordIs(before));
  });
  term.Key(kbEsc);
  EditCutoffs(Open);
  ExpectScriptDone();
  EXPECT_TRUE(RecordIs(before));
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, CutoffsDialogCancelledKeepsTheCutoffs) {
  TClassBuilder(Open, "Algebra I");
  const TClassRecord before = ClassRec;
  // Edits two fields, A+ to 50 and A to empty, before leaving with Esc.
  Play({T("50"), K(kbTab), K(kbDel), K(kbEsc)});
  EditCutoffs(Open);
  ExpectScriptDone();
  EXPECT_TRUE(RecordIs(before));
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, CutoffsDialogNeedsAnOpenClass) {
  TClassBuilder(Open, "Algebra I");
  ClassOpen = false;
  // Had a dialog opened, Del and Enter would have cleared A+ and stored it; both keys must still
  // be waiting.
  term.Key(kbDel);
  term.Key(kbEnter);
  EditCutoffs(Open);
  EXPECT_EQ(term.Pending(), 2u);
  EXPECT_EQ(Cutoffs(ClassRec), DefaultCutoffs);
  EXPECT_FALSE(ClassChanged);
}

}  // namespace
