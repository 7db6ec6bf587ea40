/*
 * Drives the class options dialog through EditClassOptions on a headless terminal. A test builds a
 * class, queues keys and looks, and then makes the call. The dialog consumes that queue while it
 * runs, so the whole script has to stand before the call. Afterwards the test reads the class
 * record, the current term, the changed flag and the host's log, which together tell an accepted
 * dialog from a cancelled or refused one.
 */
#include "dialogs/class_options_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/class_builder.h"

namespace {

// Notes what the grade sheet's new title would be made of at the moment it is asked for.
class TTitleHost : public TRecordingHost {
 public:
  explicit TTitleHost(const TOpenClass& open) : open_(open) {}

  // Reads the name, term and terms per year when called, so a retitle made before the new options
  // were stored would log the old values.
  void RetitleGradeSheet() override {
    const TClassRecord& record = open_.ClassRec;
    Log.push_back("Retitle " + record.ClassName.Str() + " " + std::to_string(open_.CurrentTerm) +
                  "/" + std::to_string(record.TermsPerYear));
  }

 private:
  // A reference, not a copy: the host must see what the dialog writes later, and the open class
  // must outlive it.
  const TOpenClass& open_;
};

TEST_F(DialogTest, ClassDialogShowsTheClassWithAHintForEachField) {
  TClassBuilder(Open, "Algebra I", 3);
  ClassRec.GradingMethod = gmCategoryWeights;
  term.Then([&] {
    ExpectDialog(40, {
                         "╔═[■]═══════════ Class ════════════════╗",
                         "║                                      ║",
                         "║     Class name                       ║",
                         "║     Algebra I                        ║",
                         "║                                      ║",
                         "║         Terms per year               ║",
                         "║         (•) 3 Trimesters             ║",
                         "║         ( ) 4 Quarters               ║",
                         "║                                      ║",
                         "║         Compute grades using         ║",
                         "║         ( ) Total points             ║",
                         "║         (•) Category weights         ║",
                         "║                                      ║",
                         "║                                      ║",
                         "║          OK    ▄     Cancel  ▄       ║",
                         "║        ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀       ║",
                         "║                                      ║",
                         "╚══════════════════════════════════════╝",
                     });
  });
  // Each field's hint, the radio buttons' following the highlight without Space; the buttons
  // show the dialog's own.
  const std::vector<std::pair<uint16_t, std::string>> moves = {
      {kbNoKey, "Enter a name for this class"},
      {kbTab, "3 trimesters per school year"},
      {kbDown, "4 quarters per school year"},
      {kbTab, "Compute grades using category weights"},
      {kbUp, "Compute grades using total points earned"},
      {kbTab, "Press ENTER to accept, ESC to cancel"},
      {kbTab, "Press ENTER to accept, ESC to cancel"},
  };
  for (const auto& [key, hint] : moves) {
    // The first entry sends no key, so its look checks the hint of the field focused on opening.
    if (key != kbNoKey) term.Key(key);
    // The hint is copied because the look runs inside EditClassOptions, when this loop and its
    // variables are gone.
    term.Then([&, hint = hint] { EXPECT_EQ(Hint(), hint); });
  }
  term.Key(kbEsc);
  EditClassOptions(host, Open);
  ExpectScriptDone();
}

TEST_F(DialogTest, ClassDialogShowsAnyMethodButZeroAsTotalPoints) {
  TClassBuilder(Open, "Algebra I");
  // 2 is neither of the two methods the dialog offers.
  ClassRec.GradingMethod = 2;
  term.Then([&] {
    // Rows count from 0 at the top frame, so 10 and 11 are the two grading choices.
    const std::vector<std::string> rows = DialogRows(40, 18);
    EXPECT_EQ(rows[10], "║         (•) Total points             ║");
    EXPECT_EQ(rows[11], "║         ( ) Category weights         ║");
  });
  term.Key(kbEnter);
  EditClassOptions(host, Open);
  // Enter alone turns the odd 2 into the method that was shown.
  EXPECT_EQ(ClassRec.GradingMethod, gmTotalPoints);
}

// Terms are cut down, never raised: going from 4 quarters to 3 trimesters moves term 4 to 3 but
// leaves term 2, and going from 3 to 4 keeps term 3. The name is selected on opening, so Del
// empties it and typing replaces it whole.
TEST(ClassDialog, OkStoresTheOptionsKeepsTheTermInTheYearAndRetitles) {
  struct Case {
    const char* what;
    int16_t terms;
    uint8_t method;
    int16_t term;
    std::vector<TStep> script;
    std::string name;
    int16_t termsAfter;
    uint8_t methodAfter;
    int16_t termAfter;
  };
  const Case cases[] = {
      {"nothing changed", 4, 1, 2, {K(kbEnter)}, "Algebra I", 4, 1, 2},
      {"a method byte of 2", 4, 2, 1, {K(kbEnter)}, "Algebra I", 4, 1, 1},
      {"an empty name", 4, 1, 1, {K(kbDel), K(kbEnter)}, "", 4, 1, 1},
      {"a new name replaces the old", 4, 1, 1, {T("Geometry"), K(kbEnter)}, "Geometry", 4, 1, 1},
      {"4th quarter to trimesters", 4, 1, 4, {K(kbTab), K(kbUp), K(kbEnter)}, "Algebra I", 3, 1, 3},
      {"2nd quarter to trimesters", 4, 1, 2, {K(kbTab), K(kbUp), K(kbEnter)}, "Algebra I", 3, 1, 2},
      {"trimesters to quarters", 3, 1, 3, {K(kbTab), K(kbDown), K(kbEnter)}, "Algebra I", 4, 1, 3},
      {"category weights",
       4,
       1,
       1,
       {K(kbTab), K(kbTab), K(kbDown), K(kbEnter)},
       "Algebra I",
       4,
       0,
       1},
      {"back to total points", 4, 0, 1, {K(kbAltT), K(kbEnter)}, "Algebra I", 4, 1, 1},
      {"the hot digit of a term choice", 4, 1, 1, {K(kbAlt3), K(kbEnter)}, "Algebra I", 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    TClassBuilder(bench.Open, "Algebra I", c.terms);
    bench.ClassRec.GradingMethod = c.method;
    bench.CurrentTerm = c.term;
    TTitleHost host(bench.Open);
    bench.Play(c.script);
    EditClassOptions(host, bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(bench.ClassRec.ClassName.Str(), c.name);
    EXPECT_EQ(bench.ClassRec.TermsPerYear, c.termsAfter);
    EXPECT_EQ(bench.ClassRec.GradingMethod, c.methodAfter);
    EXPECT_EQ(bench.CurrentTerm, c.termAfter);
    // Expected even where nothing was edited: OK alone marks the class changed.
    EXPECT_TRUE(bench.ClassChanged);
    const std::string title = "Retitle " + c.name + " " + std::to_string(c.termAfter) + "/" +
                              std::to_string(c.termsAfter);
    // The whole log is compared, so one retitle must come first, then one command update. For the
    // 4th quarter case the title is "Retitle Algebra I 3/3", which needs both the terms and the
    // term already stored.
    EXPECT_EQ(host.Log, (std::vector<std::string>{title, "UpdateCommands"}));
  }
}

TEST_F(DialogTest, ClassDialogCancelledAfterEditingEveryFieldChangesNothing) {
  TClassBuilder(Open, "Algebra I");
  CurrentTerm = 4;
  const TClassRecord before = ClassRec;
  // Up picks trimesters, which on OK would pull term 4 back to 3, so the unchanged term below
  // shows that Esc stored nothing.
  Play({T("Geometry"), K(kbTab), K(kbUp), K(kbTab), K(kbDown), K(kbEsc)});
  EditClassOptions(host, Open);
  ExpectScriptDone();
  EXPECT_TRUE(RecordIs(before));
  EXPECT_EQ(CurrentTerm, 4);
  EXPECT_FALSE(ClassChanged);
  EXPECT_TRUE(host.Log.empty());
}

TEST_F(DialogTest, ClassDialogNeedsAnOpenClass) {
  TClassBuilder(Open, "Algebra I");
  ClassOpen = false;
  // Enter would accept the dialog if one opened; left unread, it shows that the call returned at
  // once.
  term.Key(kbEnter);
  EditClassOptions(host, Open);
  EXPECT_EQ(term.Pending(), 1u);  // nothing was shown to read the key
  EXPECT_EQ(ClassRec.ClassName.Str(), "Algebra I");
  EXPECT_FALSE(ClassChanged);
  EXPECT_TRUE(host.Log.empty());
}

}  // namespace
