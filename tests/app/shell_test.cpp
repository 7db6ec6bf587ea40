/*
 * Drives the whole program on a headless terminal and checks what start-up, the menus and the
 * palette word put on the screen. A test first queues its keys, clicks and checks; StartUp and Run
 * then work through that script in order, so each check sees the screen as the input queued before
 * it left it. Start-up shows the sign-on box and then the Open Class dialog, so a script has to
 * close both before it reaches the desktop or a menu. Command states, the palette and the shadow
 * size are read from outside the application object, some of them after Run has returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/grade_app.h"
#include "app/grade_palettes.h"
#include "commands/gradebook_commands.h"
#include "support/grade_palette.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"
#include "ui/palette.h"
#include "ui/view.h"

namespace {

// The last of 25 rows, counted from 0.
constexpr int StatusRow = 24;
// What Find gives for a text that is not on the screen.
constexpr TPoint Nowhere{-1, -1};

// The program on the headless terminal; a test scripts the keys, then starts it.
class ShellTest : public testing::Test {
 protected:
  // The defaults let TEST_F build the fixture without arguments: a colour screen and no palette
  // word.
  explicit ShellTest(uint16_t video = apColor, const char* word = "")
      : term(video), app(std::make_unique<TGradeApp>(term, word)) {}

  // Start-up, then the main loop until the script has run out.
  void Play() {
    app->StartUp();
    app->Run();
  }

  // Declared before app, which is constructed with it: members are initialised in this order and
  // destroyed in reverse, so the terminal outlives the application.
  THeadlessTerminal term;
  std::unique_ptr<TGradeApp> app;
};

TEST_F(ShellTest, SignOnBoxThenTheEmptyDesktop) {
  term.Then([&] {
    // 60 x 20, centred on the desktop of rows 1 to 23, with no title in its top edge.
    EXPECT_EQ(term.CharAt(10, 2), 0xC9);
    // The far corner follows from the size: 10 + 60 - 1 = 69 and 2 + 20 - 1 = 21.
    EXPECT_EQ(term.CharAt(69, 21), 0xBC);
    EXPECT_EQ(term.RowText(2).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
    EXPECT_NE(term.Find("Tallyra"), Nowhere);
    EXPECT_NE(term.Find("Version 1.1"), Nowhere);
    EXPECT_NE(term.Find("gradebook"), Nowhere);
    EXPECT_NE(term.Find("OK"), Nowhere);
    EXPECT_NE(term.RowText(StatusRow).find("Tallyra -- Version 1.1"), std::string::npos);
  });
  term.Key(kbEnter);
  term.Key(kbEsc);  // the Open Class dialog
  term.Then([&] {
    // The sign-on box carried this text higher up; with the box gone, the copy in the status line
    // is the one found.
    EXPECT_EQ(term.Find("Version 1.1").y, StatusRow);
    EXPECT_EQ(term.RowText(0).substr(0, 42), "  Classes  Students  Assignments  Reports ");
    EXPECT_EQ(term.RowText(12), std::string(80, '\xB0'));
    // The keys take the first 31 columns, the hint starts in column 33.
    EXPECT_EQ(term.RowText(StatusRow).substr(0, 33), " F1 Help  F10 Menu  Alt-X Exit \xB3 ");
    EXPECT_EQ(term.Find("Tallyra -- Version 1.1"), (TPoint{33, StatusRow}));
  });
  Play();
}

TEST(SignOn, EnterEscAndTheButtonCloseIt) {
  for (int way = 0; way < 3; ++way) {
    THeadlessTerminal t;
    TGradeApp a(t, "");
    if (way == 0) t.Key(kbEnter);
    if (way == 1) t.Key(kbEsc);
    if (way == 2) t.Click({39, 17});
    // Starts as false, so a check that never gets to run fails the test as well.
    bool closed = false;
    t.Then([&] { closed = t.Find("A gradebook") == Nowhere; });
    t.Key(kbEsc);  // the Open Class dialog that follows
    // A box that ignored its key or click would go on reading and use up the rest of the script
    // here.
    a.StartUp();
    // The box ended on its own, before the script ran out.
    EXPECT_FALSE(t.Exhausted()) << "way " << way;
    a.Run();
    EXPECT_TRUE(closed) << "way " << way;
  }
}

TEST_F(ShellTest, OnlyMakeAndOpenOfTheClassCommandsAtStartUp) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  Play();
  for (uint16_t command = 110; command <= 143; ++command) {
    // Compares both ways: the two commands must be enabled and every other number in the range
    // disabled.
    EXPECT_EQ(TView::CommandEnabled(command), command == cmMakeClass || command == cmOpenClass)
        << command;
  }
  for (uint16_t command : {cmQuit, cmMenu, cmHelp}) EXPECT_TRUE(TView::CommandEnabled(command));
}

TEST_F(ShellTest, ClassesMenuDimsWhatNeedsAClassAndHintsTheHighlight) {
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  term.Key(kbAltC);
  term.Then([&] {
    EXPECT_NE(term.RowText(StatusRow).find("Make a new class"), std::string::npos);
    const TPoint make = term.Find("Make class...");
    // Stops the check here, since the position is used as screen coordinates below.
    ASSERT_NE(make, Nowhere);
    // Past the hot letters: the highlighted item, the enabled one below it, the dimmed rest.
    EXPECT_EQ(term.AttrAt(make.x + 1, make.y), GradeEntry(5));
    EXPECT_EQ(term.AttrAt(make.x + 1, make.y + 1), GradeEntry(2));
    // Each text lacks its item's first letter, so at.x needs no + 1: "ave class" is found one
    // column after the S of "Save class".
    for (const char* dimmed : {"ave class", "dit Class", "dit Grading", "ext term", "rev term"}) {
      const TPoint at = term.Find(dimmed);
      ASSERT_NE(at, Nowhere) << dimmed;
      EXPECT_EQ(term.AttrAt(at.x, at.y), GradeEntry(3)) << dimmed;
    }
  });
  term.Key(kbDown);
  term.Then([&] {
    // The hint has 32 characters, so 15 blanks must follow it up to column 80; anything left over
    // from a longer text would show there.
    EXPECT_EQ(term.RowText(StatusRow).substr(33),
              "Open a class or make a new class" + std::string(80 - 33 - 32, ' '));
  });
  Play();
}

TEST_F(ShellTest, EveryMenuShowsItsItems) {
  // Key opens the menu, Hint belongs to the item highlighted on opening, and Lines are its items
  // from top to bottom.
  const struct {
    uint16_t Key;
    const char* Hint;
    std::vector<std::string> Lines;
  } Menus[] = {
      {kbAltC,
       "Make a new class",
       {"Make class...", "Open class...            F3", "Save class               F2",
        "edit Class...", "edit Grading...", "Next term         Ctrl-PgDn",
        "Prev term         Ctrl-PgUp"}},
      {kbAltS,
       "Add a new student to the class",
       {"Add  student...", "Drop student...", "edit Student..."}},
      {kbAltA,
       "Add a new assignment to the gradebook",
       {"New  assignment...", "Drop assignment...", "edit Assignment...", "edit Categories..."}},
      {kbAltR,
       "Summarize grades for this term",
       {"Term summary", "Year summary", "Student grades", "Missing work"}},
  };
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  for (const auto& menu : Menus) {
    term.Key(menu.Key);
    // Runs only in Play, after this loop has ended; it refers to an entry of Menus, which still
    // exists then.
    term.Then([&] {
      EXPECT_NE(term.RowText(StatusRow).find(menu.Hint), std::string::npos) << menu.Hint;
      int row = 0;
      for (const std::string& line : menu.Lines) {
        const TPoint at = term.Find(line);
        // Each item must stand below the one before it, the first below the menu bar in row 0. A
        // missing item has y = -1 and fails too.
        EXPECT_GT(at.y, row) << line;
        row = at.y;
      }
    });
    term.Key(kbEsc);
  }
  Play();
}

// Video is the terminal's mode, Word the palette word given to the program, and Palette the index
// expected in AppPalette and GradePalettes.
struct TPaletteCase {
  uint16_t Video;
  const char* Word;
  uint16_t Palette;
};

// GoogleTest finds this by argument-dependent lookup and names the failing case with it instead of
// dumping its bytes.
void PrintTo(const TPaletteCase& c, std::ostream* os) {
  *os << "video " << c.Video << ", word \"" << c.Word << "\"";
}

class ShellPalette : public testing::TestWithParam<TPaletteCase> {};

TEST_P(ShellPalette, WordPicksTheColoursOnScreen) {
  THeadlessTerminal term(GetParam().Video);
  TGradeApp app(term, GetParam().Word);
  const std::string& palette = GradePalettes[GetParam().Palette];
  term.Key(kbEsc);
  term.Key(kbEsc);  // the Open Class dialog
  term.Then([&] {
    EXPECT_EQ(AppPalette, GetParam().Palette);
    const TPoint classes = term.Find("Classes");
    // The palette is a string of char, which may be signed; without the cast an attribute above
    // 0x7F could compare as a negative number.
    EXPECT_EQ(term.AttrAt(0, 1), static_cast<uint8_t>(palette[0]));              // desktop
    EXPECT_EQ(term.AttrAt(classes.x, 0), static_cast<uint8_t>(palette[3]));      // hot letter
    EXPECT_EQ(term.AttrAt(classes.x + 1, 0), static_cast<uint8_t>(palette[1]));  // menu text
  });
  app.StartUp();
  app.Run();
  // Shadows and list markers follow the real video mode, whatever the word.
  const bool monochrome = GetParam().Video == apMonochrome;
  // With apColor and "mono", the palette is the monochrome one, yet the shadow stays {2, 1} and no
  // markers show.
  EXPECT_EQ(ShadowSize, (monochrome ? TPoint{0, 0} : TPoint{2, 1}));
  EXPECT_EQ(ShowMarkers, monochrome);
}

// Without a word the video mode decides. A known word overrides it in either letter case, while
// "COLOUR" is not known and leaves the monochrome mode its own palette.
INSTANTIATE_TEST_SUITE_P(Words, ShellPalette,
                         testing::Values(TPaletteCase{apColor, "", apColor},
                                         TPaletteCase{apMonochrome, "", apMonochrome},
                                         TPaletteCase{apBlackWhite, "", apBlackWhite},
                                         TPaletteCase{apColor, "mono", apMonochrome},
                                         TPaletteCase{apColor, "Bw", apBlackWhite},
                                         TPaletteCase{apMonochrome, "COLOR", apColor},
                                         TPaletteCase{apMonochrome, "COLOUR", apMonochrome}));

}  // namespace
