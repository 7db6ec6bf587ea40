/*
 * Runs an application with a menu bar, a status line and a focused probe view, and checks which
 * commands keys and mouse produce and what the screen shows meanwhile. The status line prints the
 * current help context, which tells the tests which title or item is highlighted. Commands 112 and
 * 115 are disabled, so their items are drawn differently and cannot be chosen. Input and checks
 * are queued first; Run adds the quitting key, plays the script and returns the commands the
 * application received.
 */
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "ui/keys.h"
#include "ui/status_line.h"

namespace {

class TContextLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t helpCtx) override { return "ctx " + std::to_string(helpCtx); }
};

// An item gives its name, command, hot key, help context and the key's text. The text is separate
// from the key that works, so the two must be kept in step. Contexts run on from each title
// through its items and skip separators, which lets a hint name exactly one place.
std::vector<TSubMenu> ProgramMenus() {
  return {{"~C~lasses",
           1000,
           {{"~M~ake class...", 110, 0, 1001, ""},
            {"~O~pen class...", 111, kbF3, 1002, "F3"},
            {"~S~ave class", 112, kbF2, 1003, "F2"},
            MenuSeparator(),
            {"edit ~C~lass...", 113, 0, 1004, ""},
            {"edit ~G~rading...", 114, 0, 1005, ""},
            MenuSeparator(),
            {"~N~ext term", 115, kbCtrlPgDn, 1006, "Ctrl-PgDn"},
            {"~P~rev term", 116, kbCtrlPgUp, 1007, "Ctrl-PgUp"}}},
          {"~S~tudents",
           1008,
           {{"~A~dd  student...", 120, 0, 1009, ""},
            {"~D~rop student...", 121, 0, 1010, ""},
            MenuSeparator(),
            {"edit ~S~tudent...", 122, 0, 1011, ""}}}};
}

class MenuBarTest : public AppTest {
 protected:
  MenuBarTest() {
    app.SetMenuBar(std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), ProgramMenus()));
    app.SetStatusLine(std::make_unique<TContextLine>(
        TRect(0, 24, 80, 25),
        std::vector<TStatusDef>{{0, 0xFFFF, {{"~Alt-X~ Exit", kbAltX, cmQuit}}}}));
    probe = app.DeskTop()->Insert(std::make_unique<TProbeView>(TRect(0, 0, 5, 1), "P", log));
    TView::DisableCommand(112);  // save
    TView::DisableCommand(115);  // next term
  }

  // Alt-X reaches cmQuit through the status line, so the script must have closed the menu by then.
  // The quit itself does not appear in the result, which is empty when nothing was chosen. An
  // exhausted script would mean the application was still waiting for input.
  std::vector<uint16_t> Run() {
    term.Key(kbAltX);
    app.Run();
    EXPECT_FALSE(term.Exhausted());
    return {app.commands.begin(), app.commands.end()};
  }
  // The hint starts past the Alt-X item; eight cells hold "ctx 1001", and a shorter hint comes
  // back padded with blanks.
  std::string Hint() const { return term.RowText(24).substr(14, 8); }

  TProbeView* probe;
};

TEST_F(MenuBarTest, EnabledHotKeysGiveTheirCommandsDisabledOnesGoOn) {
  term.Key(kbF3);
  term.Key(kbF2);
  term.Key(kbCtrlPgUp);
  term.Key(kbCtrlPgDn);
  // The log is filled while the application runs, so Run has to come before the checks on it.
  EXPECT_EQ(Run(), (std::vector<uint16_t>{111, 116}));
  EXPECT_EQ(log.front(), "P:key");  // F2 and Ctrl-PgDn reached the focused view
  EXPECT_EQ(std::count(log.begin(), log.end(), "P:key"), 2);
}

TEST_F(MenuBarTest, BarShowsTheTitlesFromColumnOne) {
  term.Then([&] {
    EXPECT_EQ(term.RowText(0).substr(0, 21), "  Classes  Students  ");
    // Column 2 holds the hot letter C and column 3 an ordinary one, hence the two colours.
    EXPECT_EQ(term.AttrAt(2, 0), 0x74);
    EXPECT_EQ(term.AttrAt(3, 0), 0x70);
  });
  Run();
}

TEST_F(MenuBarTest, AltLetterOpensTheBoxWithTheFirstItemHighlighted) {
  term.Key(kbAltC);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(1, 0), 0x20);  // the open title
    EXPECT_EQ(term.AttrAt(2, 0), 0x24);
    EXPECT_EQ(term.RowText(1).substr(1, 31), "\xDA" + std::string(29, '\xC4') + "\xBF");
    EXPECT_EQ(term.RowText(2).substr(1, 31), "\xB3 Make class..." + std::string(15, ' ') + "\xB3");
    EXPECT_EQ(term.RowText(3).substr(1, 31),
              "\xB3 Open class..." + std::string(12, ' ') + "F3 \xB3");
    EXPECT_EQ(term.RowText(5).substr(1, 31), "\xC3" + std::string(29, '\xC4') + "\xB4");
    EXPECT_EQ(term.RowText(9).substr(1, 31),
              "\xB3 Next term" + std::string(9, ' ') + "Ctrl-PgDn \xB3");
    EXPECT_EQ(term.RowText(11).substr(1, 31), "\xC0" + std::string(29, '\xC4') + "\xD9");
    struct Cell {
      int X, Y;
      uint8_t Attr;
    };
    // The nine entries fill rows 2 to 10 between the frame lines on 1 and 11. The highlight begins
    // inside the frame at column 2, a hot letter differs from its text, and a disabled item has
    // one colour for hot letter and key text alike. Column 32 and row 12 are the shadow.
    for (const Cell c :
         {Cell{2, 2, 0x20}, Cell{3, 2, 0x24}, Cell{4, 2, 0x20}, Cell{1, 2, 0x70}, Cell{3, 3, 0x74},
          Cell{4, 3, 0x70}, Cell{3, 4, 0x78}, Cell{28, 4, 0x78}, Cell{3, 9, 0x78},
          Cell{3, 10, 0x74}, Cell{32, 3, 0x08}, Cell{3, 12, 0x08}}) {
      EXPECT_EQ(term.AttrAt(c.X, c.Y), c.Attr) << c.X << "," << c.Y;
    }
    EXPECT_EQ(Hint(), "ctx 1001");
  });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_EQ(term.CharAt(10, 1), 0xB0);  // the box is gone, the bar still open
    EXPECT_EQ(Hint(), "ctx 1000");
  });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(1, 0), 0x70);
    EXPECT_EQ(Hint(), "ctx 0   ");
  });
  EXPECT_TRUE(Run().empty());
}

TEST_F(MenuBarTest, ArrowsMoveOverSeparatorsAndDisabledItemsAreNotChosen) {
  term.Key(kbAltC);
  term.Key(kbDown);
  term.Key(kbDown);  // Save class, disabled
  term.Then([&] {
    // The highlight may rest on a disabled item, with a colour of its own, so its hint can still
    // be read.
    EXPECT_EQ(term.AttrAt(3, 4), 0x28);
    EXPECT_EQ(Hint(), "ctx 1003");
  });
  term.Key(kbEnter);  // refused: the menu stays open
  term.Key(kbDown);   // over the separator
  term.Then([&] { EXPECT_EQ(Hint(), "ctx 1004"); });
  term.Key(kbEnter);
  EXPECT_EQ(Run(), (std::vector<uint16_t>{113}));
}

TEST_F(MenuBarTest, KeyTable) {
  struct Case {
    std::vector<uint16_t> Keys;
    uint16_t Command;
  };
  // Left and Right with a box open move to the next title and open its box on the first item: from
  // Classes, Left wraps to Students and Down reaches Drop, 121. Enter on the bar opens the box
  // just as Down does.
  const Case cases[] = {
      {{kbF10, kbRight, kbDown, kbEnter}, 120},     // F10 opens the bar, Down the box
      {{kbF10, kbEnter, kbUp, kbEnter}, 116},       // Up from the first wraps to the last
      {{kbAltC, kbLeft, kbDown, kbEnter}, 121},     // Left from the first title wraps
      {{kbAltS, CharToKeyCode('d')}, 121},          // a plain letter in the box chooses
      {{kbAltC, CharToKeyCode('s')}, 0},            // ... unless the item is disabled
      {{kbF10, CharToKeyCode('s'), kbEnter}, 120},  // on the bar a letter opens its title
      {{kbAltC, kbAltS, kbEnd, kbEnter}, 122},      // Alt with another title switches
      {{kbAltC, kbEnd, kbHome, kbEnter}, 110},      // Home in the box goes to the first item
      {{kbAltC, kbF3}, 111},                        // hot keys work with the menu open
  };
  for (const Case& c : cases) {
    THeadlessTerminal t;
    TTestApp a(t);
    a.SetMenuBar(std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), ProgramMenus()));
    TView::DisableCommand(112);
    for (uint16_t k : c.Keys) t.Key(k);
    // Two Escs cover the deepest state a case can leave, an open box and then the bar, so the quit
    // command arrives with the menu closed.
    t.Key(kbEsc);
    t.Key(kbEsc);
    // No status line is installed here to turn Alt-X into cmQuit, so the command is put in
    // directly.
    t.Then([&a] { a.PutEvent(TEvent::MakeCommand(cmQuit)); });
    a.Run();
    EXPECT_EQ(a.commands,
              c.Command == 0 ? std::vector<uint16_t>{} : std::vector<uint16_t>{c.Command})
        << c.Keys.size() << " keys, first " << c.Keys[0];
    EXPECT_FALSE(t.Exhausted());
  }
}

TEST_F(MenuBarTest, MouseOpensATitleAndChoosesAnItem) {
  term.Click({12, 0});
  term.Then([&] { EXPECT_EQ(term.RowText(2).substr(10, 12), "\xB3 Add  stude"); });
  // Row 3 is the second entry of the open box, since the frame takes row 1.
  term.Click({14, 3});  // Drop student
  term.Click({3, 0});
  term.Click({5, 4});    // Save class: disabled, nothing happens
  // This click is needed because the one on the disabled item leaves the menu open.
  term.Click({60, 15});  // outside: the menu closes
  EXPECT_EQ(Run(), (std::vector<uint16_t>{121}));
}

TEST_F(MenuBarTest, DraggingOverATitleOpensItHoveringDoesNot) {
  term.Key(kbAltC);
  // The 0 means no button is held, so the pointer passes over Students without opening it; the
  // same move below, with the default button, does open it.
  term.MouseMove({12, 0}, 0);
  term.Then([&] { EXPECT_EQ(Hint(), "ctx 1001"); });
  term.MouseMove({12, 0});
  term.Then([&] { EXPECT_EQ(Hint(), "ctx 1009"); });
  term.Key(kbEsc);
  term.Key(kbEsc);
  Run();
}

TEST_F(MenuBarTest, CommandSetChangesShowInTheOpenBox) {
  term.Key(kbAltC);
  term.Then([&] {
    EXPECT_EQ(term.AttrAt(3, 4), 0x78);
    TView::EnableCommand(112);
  });
  // The move gives the application an event, after which the box is drawn with the new command
  // set. Unlike a click out there, it leaves the menu open.
  term.MouseMove({60, 15});
  term.Then([&] { EXPECT_EQ(term.AttrAt(3, 4), 0x74); });
  term.Key(kbEsc);
  term.Key(kbEsc);
  Run();
}

}  // namespace
