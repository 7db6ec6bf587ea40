/*
 * Drives the menus by scripted keys and compares what they show and the commands they give with a
 * table of the whole menu tree. The tests queue keys and looks at the screen first; Play then
 * starts the program and works through that script. TRecordingApp collects the commands instead of
 * carrying them out, and each test that plays for commands compares the collected list at the end.
 * The script first has to close the sign-on box and the Open Class dialog, hence the two Esc keys
 * at its start.
 */
#include "app/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grade_app.h"
#include "commands/gradebook_commands.h"
#include "support/grade_palette.h"
#include "support/screen_bench.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"

namespace {

struct TItemRow {
  std::string Name;  // with the ~hot letter~; empty for a rule
  // The key's name as shown to the right of the item; empty if the item shows none.
  std::string Label;
  uint16_t KeyCode;
  uint16_t Command;
  std::string Hint;  // the hint of the item's help context
};

struct TMenuRow {
  uint16_t AltKey;
  std::string Hint;  // of the title's help context
  std::vector<TItemRow> Items;
};

// The empty name marks a row that cannot be chosen, so the walk through the tree passes over it
// without counting a step.
const TItemRow Rule{"", "", 0, 0, ""};

// The menus stand in the order of the bar and the items in the order of their menu, because the
// tests reach them by counting presses of Right and Down.
const std::vector<TMenuRow> Tree = {
    {kbAltC,
     "Open, save, and edit classes",
     {{"~M~ake class...", "", 0, 110, "Make a new class"},
      {"~O~pen class...", "F3", kbF3, 111, "Open a class or make a new class"},
      {"~S~ave class", "F2", kbF2, 112, "Save changes made to the current class"},
      Rule,
      {"edit ~C~lass...", "", 0, 113, "Change class name and various options"},
      {"edit ~G~rading...", "", 0, 114, "Change letter grade cutoffs"},
      Rule,
      {"~N~ext term", "Ctrl-PgDn", kbCtrlPgDn, 115, "Move into the next term"},
      {"~P~rev term", "Ctrl-PgUp", kbCtrlPgUp, 116, "Move into the previous term"}}},
    {kbAltS,
     "Add, drop, and edit students",
     {{"~A~dd  student...", "", 0, 120, "Add a new student to the class"},
      {"~D~rop student...", "", 0, 121, "Drop a student from the class"},
      Rule,
      {"edit ~S~tudent...", "", 0, 122, "Change a student's name"}}},
    {kbAltA,
     "Add, drop, and edit assignments",
     {{"~N~ew  assignment...", "", 0, 130, "Add a new assignment to the gradebook"},
      {"~D~rop assignment...", "", 0, 131, "Drop an assignment from the gradebook"},
      Rule,
      {"edit ~A~ssignment...", "", 0, 132, "Change assignment information"},
      {"edit ~C~ategories...", "", 0, 133, "Change category names and weights"}}},
    {kbAltR,
     "Report on student grades",
     {{"~T~erm summary", "", 0, 140, "Summarize grades for this term"},
      {"~Y~ear summary", "", 0, 141, "Summarize grades for the school year"},
      Rule,
      {"~S~tudent grades", "", 0, 142, "List student scores on every assignment"},
      {"~M~issing work", "", 0, 143, "List students missing assignments"},
      {"~P~rogress report...", "", 0, 160, "A page for each student, printed or as PDF"}}},
    {kbAltE,
     "Undo and redo changes to the class",
     {{"~U~ndo", "Ctrl-Z", kbCtrlZ, 144, "Nothing to undo"},
      {"~R~edo", "Ctrl-Y", kbCtrlY, 145, "Nothing to redo"}}},
    {kbAltV,
     "Show the class one student or all at a time",
     {{"~C~lass grid", "F4", kbF4, 150, "Show every student and score in one grid"},
      {"~G~rade sheet", "F4", 0, 151, "Show one student at a time"},
      {"~S~tatistics", "", 0, 165, "Show how each assignment and the term went"}}},

};

// The gradebook's menus and status line, recording the commands they give instead of carrying
// them out; the commands a test enables stay so, with no history to follow.
class TRecordingApp : public TGradeApp {
 public:
  using TGradeApp::TGradeApp;

  // Goes past TGradeApp to the base class, so that the commands a test enables are not set again
  // from the state of the class.
  void GetEvent(TEvent& event) override { TApplication::GetEvent(event); }

  // The base class goes first, so that the menus and the status line can turn keys into commands.
  // A command still left after that is recorded and cleared, and TGradeApp's own handling never
  // sees it.
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What == evCommand) {
      Commands.push_back(event.Message.Command);
      ClearEvent(event);
    }
  }

  std::vector<uint16_t> Commands;
};

// Drops the tildes: "edit ~C~lass..." becomes "edit Class...", as the screen shows it.
std::string Plain(const std::string& name) {
  std::string text;
  for (char c : name) {
    if (c != '~') text += c;
  }
  return text;
}

class MenuTree : public testing::Test, public TScreenBench {
 protected:
  void Play() {
    app.StartUp();
    app.Run();
  }

  // The terminal belongs to a base class, so it is already built when the app takes it.
  TRecordingApp app{term, ""};
};

TEST_F(MenuTree, EveryItemReadsAndActsAsTheTreeSays) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  // Queued rather than done at once, because the app starts up only in Play; a command left
  // disabled would give nothing to record.
  term.Then([] {
    TCommandSet all;
    all.EnableAll();
    TView::SetCommands(all);
  });
  std::vector<uint16_t> chosen;
  for (const TMenuRow& menu : Tree) {
    // Counts the items above this one without the rules: "edit Class..." is the fifth row of its
    // menu but takes three presses of Down. This relies on each opening of a menu starting at its
    // first item.
    int step = 0;
    for (const TItemRow& item : menu.Items) {
      if (item.Name.empty()) continue;
      term.Key(menu.AltKey);
      for (int i = 0; i < step; ++i) term.Key(kbDown);
      // This runs during Play, after the loops have ended. The captured item refers to a row of
      // Tree itself; a loop over copies would leave it dangling.
      term.Then([&] {
        const std::string text = Plain(item.Name);
        const TPoint at = term.Find(text);
        ASSERT_NE(at.y, -1) << text;
        // Searching backwards from position 0 tests for a prefix, so other text may follow the
        // hint.
        EXPECT_EQ(StatusHint().rfind(item.Hint, 0), 0u) << text;
        const std::string row = term.RowText(at.y);
        // The search starts behind the name, so the label must stand to its right; an empty label
        // matches at once.
        EXPECT_NE(row.find(item.Label, at.x + text.size()), std::string::npos) << text;
        // The hot letter of the highlighted item stands out in its own colour.
        const int hot = static_cast<int>(item.Name.find('~'));
        // The index of the first tilde is also the hot letter's place in the plain text: 5 in both
        // "edit ~C~lass..." and "edit Class...".
        EXPECT_EQ(term.AttrAt(at.x + hot, at.y), GradeEntry(7)) << text;
        EXPECT_EQ(term.AttrAt(at.x + text.size() - 1, at.y), GradeEntry(5)) << text;
      });
      term.Key(kbEnter);
      chosen.push_back(item.Command);
      ++step;
    }
  }
  Play();
  // Equal lists also rule out commands that are missing, doubled or out of order.
  EXPECT_EQ(app.Commands, chosen);
}

TEST_F(MenuTree, TitlesHintTheirMenusInBarOrder) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  term.Key(kbF10);
  for (size_t m = 0; m < Tree.size(); ++m) {
    if (m > 0) term.Key(kbRight);
    // The index is captured by value, as the loop has long finished when the check runs.
    term.Then([&, m] { EXPECT_EQ(StatusHint().rfind(Tree[m].Hint, 0), 0u) << "menu " << m + 1; });
  }
  term.Key(kbEsc);
  Play();
}

TEST_F(MenuTree, HotKeysGiveTheirCommandsOnlyWhenEnabled) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  // At start-up only open is enabled of the four.
  for (uint16_t key : {kbF3, kbF2, kbCtrlPgDn, kbCtrlPgUp}) term.Key(key);
  term.Then([] {
    TCommandSet all;
    all.EnableAll();
    TView::SetCommands(all);
  });
  for (uint16_t key : {kbF3, kbF2, kbCtrlPgDn, kbCtrlPgUp}) term.Key(key);
  Play();
  // The first 111 is F3 from the round before everything was enabled, in which the other three
  // keys gave nothing; the second round gives all four.
  EXPECT_EQ(app.Commands, (std::vector<uint16_t>{111, 111, 112, 115, 116}));
}

// The Edit menu after Reports: its items give undo and redo, and so do Ctrl-Z and Ctrl-Y.
TEST_F(MenuTree, EditItemsAndTheirKeysGiveUndoAndRedo) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  term.Then([] {
    TCommandSet all;
    all.EnableAll();
    TView::SetCommands(all);
  });
  term.Key(kbF10);
  // Four steps right from the Classes title lead past Students, Assignments and Reports to Edit.
  for (int m = 0; m < 4; ++m) term.Key(kbRight);
  term.Then([&] { EXPECT_EQ(StatusHint().rfind("Undo and redo changes to the class", 0), 0u); });
  term.Key(kbEsc);
  term.Key(kbAltE);
  term.Then([&] {
    EXPECT_NE(term.RowText(2).find("Undo   Ctrl-Z"), std::string::npos) << term.RowText(2);
    EXPECT_NE(term.RowText(3).find("Redo   Ctrl-Y"), std::string::npos) << term.RowText(3);
  });
  term.Key(kbEnter);
  term.Key(kbAltE);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Key(kbCtrlZ);
  term.Key(kbCtrlY);
  Play();
  EXPECT_EQ(app.Commands, (std::vector<uint16_t>{cmUndo, cmRedo, cmUndo, cmRedo}));
}

TEST(MenuBar, TopScreenRow) {
  const auto bar = InitMenuBar();
  EXPECT_EQ(bar->Origin, (TPoint{0, 0}));
  EXPECT_EQ(bar->Size, (TPoint{80, 1}));
}

}  // namespace
