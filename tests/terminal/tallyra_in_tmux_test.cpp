// The built program in a real terminal: a tmux pane of 80 x 25.
#include <signal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pane_session.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";

// ANSI colour numbers.
enum { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White, DarkGrey, BrightWhite = 15 };

const std::string SignOn = "Version 1.1";
// Put before a hint in the texts waited for, this pins the hint to the status line, so the same
// words elsewhere on the pane do not count.
const std::string StatusKeys = " F1 Help  F10 Menu  Alt-X Exit \u2502 ";

// The helpers assert inside functions of their own, where a fatal failure ends only the helper;
// the tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop there too.
class TallyraInTmux : public testing::Test, public TPaneSession {
 protected:
  // The program in a fresh pane, with its pane text once `text` shows.
  void Start(const std::string& text, const std::string& arguments = "",
             const std::string& environment = ColourTerminal, int height = 25) {
    pane = std::make_unique<TTmuxPane>(80, height, TALLYRA_PROGRAM, arguments, environment);
    // A pane that could not be set up is reported with its own problem at once, before any wait
    // for text.
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor(text, screen)) << "no \"" << text << "\" on the pane:\n" << screen;
  }

  // Sends keys and waits for `text`.
  // Closes the sign-on box with `key`, then cancels the Open Class dialog that follows, and
  // waits for the empty desktop.
  void CloseSignOn(const std::string& key = "Enter") {
    pane->SendKeys(key);
    // Both conditions are needed: the Escape below is meant for the Open Class dialog, and sent
    // while the sign-on box still stood it would close that box instead.
    ASSERT_TRUE(pane->WaitUntil(
        [](const std::string& s) {
          return s.find("OK") == std::string::npos && s.find("Open Class") != std::string::npos;
        },
        screen))
        << "the sign-on box stays:\n"
        << screen;
    pane->SendKeys("Escape");
    ASSERT_TRUE(pane->WaitUntil(
        [](const std::string& s) { return s.find("Open Class") == std::string::npos; }, screen))
        << "the Open Class dialog stays:\n"
        << screen;
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    size_t start = 0;
    // A row ends at its line feed, so text after the last one is not returned: "a\nb\n" gives two
    // rows and "a\nb" only the first.
    for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
      rows.push_back(screen.substr(start, end - start));
    }
    return rows;
  }

  // The cell of the pane where `text` begins, searched row by row.
  TPaneCell CellAt(const std::u32string& text, int offset = 0) {
    // The line gets one char32_t for each cell, so a place found in it is also the column; in the
    // UTF-8 text of `screen` a box line takes three bytes and would shift it. The first row with
    // the text wins, which is why a menu title is found on the bar before anything below it.
    for (const auto& row : pane->Cells()) {
      std::u32string line;
      for (const TPaneCell& c : row) line += c.Ch;
      if (size_t x = line.find(text); x != std::u32string::npos) return row[x + offset];
    }
    ADD_FAILURE() << "not on the pane:\n" << screen;
    // The failure is not fatal, so the caller goes on with a default cell and its own comparisons
    // run as well.
    return {};
  }
};

TEST_F(TallyraInTmux, SignOnBoxMenuBarAndStatusLine) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  EXPECT_NE(screen.find("Tallyra"), std::string::npos) << screen;
  EXPECT_NE(screen.find("OK"), std::string::npos) << screen;
  const std::vector<std::string> rows = Rows();
  // The rows are indexed up to 24 below, so a shorter pane text has to stop the test here.
  ASSERT_GE(rows.size(), 25u) << screen;
  // rfind with position 0 looks only at the start of the row, so this asks whether the row begins
  // with the titles.
  EXPECT_EQ(rows[0].rfind("  Classes  Students  Assignments  Reports", 0), 0u) << rows[0];
  // The whole row is compared, so nothing may follow the version on the status line.
  EXPECT_EQ(rows[24], StatusKeys + "Tallyra -- Version 1.1");
  // Box lines and shades come through as their Unicode characters.
  EXPECT_NE(rows[2].find("\u2554\u2550"), std::string::npos) << rows[2];
  // Row 12 is one the box crosses, but its first three columns lie outside the box and show the
  // desktop's shade.
  EXPECT_EQ(rows[12].rfind("\u2591\u2591\u2591", 0), 0u) << rows[12];
}

struct TMenuOpening {
  const char* Name;
  const char* Keys;
};

void PrintTo(const TMenuOpening& run, std::ostream* os) {
  *os << run.Name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the one from TallyraInTmux.
class ClassesMenu : public TallyraInTmux, public testing::WithParamInterface<TMenuOpening> {};

TEST_P(ClassesMenu, OnlyMakeAndOpenEnabledAndTheHintFollows) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  // Cancelling the Open Class dialog leaves no class open, which is the state in which the items
  // for saving, editing and changing term are dimmed.
  ASSERT_NO_FATAL_FAILURE(CloseSignOn());
  ASSERT_NO_FATAL_FAILURE(Press(GetParam().Keys, "Make class..."));
  EXPECT_NE(screen.find(StatusKeys + "Make a new class"), std::string::npos) << screen;
  // Past the hot letters: the highlighted item, the enabled one, and the dimmed rest.
  const TPaneCell make = CellAt(U"Make class", 1);
  EXPECT_EQ(make.Foreground, Black);
  EXPECT_EQ(make.Background, Green);
  const TPaneCell open = CellAt(U"Open class", 1);
  EXPECT_EQ(open.Foreground, Black);
  EXPECT_EQ(open.Background, White);
  int n = 0;
  for (const char32_t* dimmed :
       {U"Save class", U"edit Class", U"edit Grading", U"Next term", U"Prev term"}) {
    const TPaneCell cell = CellAt(dimmed, 1);
    EXPECT_EQ(cell.Foreground, DarkGrey) << "dimmed item " << ++n;
    EXPECT_EQ(cell.Background, White) << "dimmed item " << n;
  }
  // One step down goes from Make class to Open class, and the hint on the status line has to
  // change with it.
  ASSERT_NO_FATAL_FAILURE(Press("Down", StatusKeys + "Open a class or make a new class"));
}

// F10 goes to the menu bar and Enter opens its first menu; Alt-C opens the same menu directly. The
// names hold letters and digits only, as GoogleTest requires of them.
INSTANTIATE_TEST_SUITE_P(Keys, ClassesMenu,
                         testing::Values(TMenuOpening{"F10", "F10 Enter"},
                                         TMenuOpening{"AltC", "M-c"}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

struct TPaletteRun {
  const char* Name;
  const char* Arguments;
  const char* Environment;
  TPaneCell HotLetter;  // the C of Classes on the menu bar
  TPaneCell Desktop;
};

// Sets just the four fields that GivesItsColours compares. The vt100 run expects -1 for both
// colours, so there bold and reverse alone carry the look.
TPaneCell Look(int fore, int back, bool bold = false, bool reverse = false) {
  TPaneCell cell;
  cell.Foreground = fore;
  cell.Background = back;
  cell.Bold = bold;
  cell.Reverse = reverse;
  return cell;
}

void PrintTo(const TPaletteRun& run, std::ostream* os) {
  *os << run.Name;
}

class PaletteWord : public TallyraInTmux, public testing::WithParamInterface<TPaletteRun> {};

TEST_P(PaletteWord, GivesItsColours) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn, GetParam().Arguments, GetParam().Environment));
  const auto cells = pane->Cells();
  // The sizes are checked first because the cells are indexed without bounds below.
  ASSERT_GE(cells.size(), 2u);
  ASSERT_GE(cells[0].size(), 3u);
  // The menu bar starts with two blanks, so column 2 holds the C of Classes; the first cell of the
  // row below it belongs to the desktop.
  for (const auto& [got, want] :
       {std::pair(cells[0][2], GetParam().HotLetter), std::pair(cells[1][0], GetParam().Desktop)}) {
    EXPECT_EQ(got.Foreground, want.Foreground);
    EXPECT_EQ(got.Background, want.Background);
    EXPECT_EQ(got.Bold, want.Bold);
    EXPECT_EQ(got.Reverse, want.Reverse);
  }
}

// The cases fix what wins: the word "color" over NO_COLOR, the first of two palette words over the
// second, and capitals count as small letters. NO_COLOR without a word gives the same two cells as
// "bw", and vt100 gives no colours at all.
INSTANTIATE_TEST_SUITE_P(
    Runs, PaletteWord,
    testing::Values(TPaletteRun{"Colour", "", ColourTerminal, Look(Red, White), Look(Blue, White)},
                    TPaletteRun{"ColorWord", "color", "TERM=tmux-256color NO_COLOR=1",
                                Look(Red, White), Look(Blue, White)},
                    TPaletteRun{"BlackWhite", "BW", ColourTerminal, Look(BrightWhite, White),
                                Look(Black, White)},
                    TPaletteRun{"Monochrome", "Mono", ColourTerminal, Look(BrightWhite, Black),
                                Look(Black, White)},
                    TPaletteRun{"OnlyTheFirstWord", "bw mono", ColourTerminal,
                                Look(BrightWhite, White), Look(Black, White)},
                    TPaletteRun{"NoColorVariable", "", "TERM=tmux-256color NO_COLOR=1",
                                Look(BrightWhite, White), Look(Black, White)},
                    TPaletteRun{"TerminalWithoutColour", "", "TERM=vt100", Look(-1, -1, true),
                                Look(-1, -1, false, true)}),
    [](const auto& instance) { return std::string(instance.param.Name); });

struct TGreyRun {
  const char* Name;
  const char* Arguments;
  const char* Environment;
};

void PrintTo(const TGreyRun& run, std::ostream* os) {
  *os << run.Name;
}

class GreyShades : public TallyraInTmux, public testing::WithParamInterface<TGreyRun> {};

// By an attribute every terminal shows and a screen reader can tell, not a shade of grey alone.
testing::AssertionResult SetApart(const TPaneCell& a, const TPaneCell& b) {
  // One differing attribute is enough; the colours are left out on purpose, so two cells that
  // differ only in them fail.
  if (a.Bold != b.Bold || a.Underline != b.Underline || a.Reverse != b.Reverse) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "'" << static_cast<char>(a.Ch) << "' and '"
                                     << static_cast<char>(b.Ch) << "' differ by colour alone";
}

TEST_P(GreyShades, HotLettersAndHighlightsDifferByMoreThanAShade) {
  // The pane is made here and not by Start, which has no way to put files into the class folder.
  pane = std::make_unique<TTmuxPane>(80, 25, TALLYRA_PROGRAM, GetParam().Arguments,
                                     GetParam().Environment, [](const std::string& folder) {
                                       // Two files give the Open Class list a highlighted row and
                                       // a plain one to compare. Their contents do not matter, as
                                       // the test leaves the dialog without opening either.
                                       std::ofstream(folder + "/ALG.TY") << "listed";
                                       std::ofstream(folder + "/BIO.TY") << "listed";
                                     });
  ASSERT_EQ(pane->Problem(), "");
  ASSERT_TRUE(pane->WaitFor(SignOn, screen)) << screen;
  // Every hot letter of the menu bar and of the sign-on box's default button.
  for (const char32_t* word : {U"Classes", U"Students", U"Assignments", U"Reports"}) {
    EXPECT_TRUE(SetApart(CellAt(word, 0), CellAt(word, 1)));
  }
  EXPECT_TRUE(SetApart(CellAt(U"OK", 1), CellAt(U"OK", 0)));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  // The highlighted class and the one below it; the buttons' hot letters.
  EXPECT_TRUE(SetApart(CellAt(U"ALG", 0), CellAt(U"BIO", 0)));
  // The blanks after Open keep the search from stopping at the dialog's title, Open Class, which
  // stands higher on the pane.
  for (const char32_t* button : {U"Open   ", U"New"}) {
    EXPECT_TRUE(SetApart(CellAt(button, 0), CellAt(button, 1)));
  }
  // Escape closes the dialog and Alt-C then opens the menu; waiting for the menu's first item
  // covers both keys.
  ASSERT_NO_FATAL_FAILURE(Press("Escape M-c", "Make class..."));
  // The open menu's title and its highlighted item, and the item below.
  EXPECT_TRUE(SetApart(CellAt(U"Classes", 0), CellAt(U"Classes", 1)));
  EXPECT_TRUE(SetApart(CellAt(U"Make class", 0), CellAt(U"Make class", 1)));
  EXPECT_TRUE(SetApart(CellAt(U"Open class", 0), CellAt(U"Open class", 1)));
  // Both cells are second letters, past the hot ones, so only the highlight can account for the
  // difference.
  EXPECT_TRUE(SetApart(CellAt(U"Make class", 1), CellAt(U"Open class", 1)));
}

// Four ways to a screen without hues: two palette words, the NO_COLOR variable, and a terminal
// that has no colours to offer.
INSTANTIATE_TEST_SUITE_P(Runs, GreyShades,
                         testing::Values(TGreyRun{"BlackWhite", "bw", ColourTerminal},
                                         TGreyRun{"Monochrome", "mono", ColourTerminal},
                                         TGreyRun{"NoColorVariable", "",
                                                  "TERM=tmux-256color NO_COLOR=1"},
                                         TGreyRun{"TerminalWithoutColour", "", "TERM=vt100"}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

struct TMouseRun {
  const char* Name;
  const char* Arguments;
  const char* Environment;
  const char* Reporting;  // tmux's mouse_any_flag
  int HotLetter;          // the foreground of the C of Classes
};

void PrintTo(const TMouseRun& run, std::ostream* os) {
  *os << run.Name;
}

class MouseReporting : public TallyraInTmux, public testing::WithParamInterface<TMouseRun> {};

// Without mouse reporting the terminal's own selection and copying work; the option is no
// palette word, so the word after it still chooses the colours.
TEST_P(MouseReporting, IsAskedForUnlessLeftToTheTerminal) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn, GetParam().Arguments, GetParam().Environment));
  // tmux sets this flag to 1 while the program in the pane asks for mouse reports, so it tells
  // what was requested without any click.
  EXPECT_EQ(pane->Format("#{mouse_any_flag}"), GetParam().Reporting);
  const auto cells = pane->Cells();
  ASSERT_GE(cells.size(), 1u);
  ASSERT_GE(cells[0].size(), 3u);
  EXPECT_EQ(cells[0][2].Foreground, GetParam().HotLetter);
}

// The variable TALLYRA_MOUSE=off has the same effect as the option. In the last case the bright
// white letter shows that "bw" was still read as the palette after --no-mouse.
INSTANTIATE_TEST_SUITE_P(
    Runs, MouseReporting,
    testing::Values(
        TMouseRun{"ByDefault", "", ColourTerminal, "1", Red},
        TMouseRun{"NoMouseOption", "--no-mouse", ColourTerminal, "0", Red},
        TMouseRun{"MouseVariableOff", "", "TERM=tmux-256color TALLYRA_MOUSE=off", "0", Red},
        TMouseRun{"OptionBeforeThePaletteWord", "--no-mouse bw", ColourTerminal, "0", BrightWhite}),
    [](const auto& instance) { return std::string(instance.param.Name); });

TEST_F(TallyraInTmux, AnUnknownOptionIsRefusedBeforeTheTerminalIsTaken) {
  // Start waits here for the line that follows the program's end, not for the sign-on box: status
  // 2, with the terminal's settings as before.
  ASSERT_NO_FATAL_FAILURE(Start("tallyra ended: status 2, tty restored", "--no-mose"));
  EXPECT_NE(screen.find("tallyra: unknown option --no-mose"), std::string::npos) << screen;
}

TEST_F(TallyraInTmux, ClicksPressTheButtonAndOpenAMenu) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  // The OK button of the box centred on the desktop, then the Classes title.
  pane->SendBytes(ClickAt(39, 17));
  ASSERT_TRUE(pane->WaitFor("Open Class", screen)) << screen;
  // The Cancel button of the Open Class dialog that follows.
  pane->SendBytes(ClickAt(46, 14));
  // The dialog has to be gone before the next click, which is meant for the menu bar.
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) { return s.find("Open Class") == std::string::npos; }, screen))
      << screen;
  // Column 3 of the top row is the second letter of Classes, whose title covers columns 2 to 8.
  pane->SendBytes(ClickAt(3, 0));
  ASSERT_TRUE(pane->WaitFor("Make class...", screen)) << screen;
}

TEST_F(TallyraInTmux, HeldButtonWaitsForItsRelease) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  // The capital M is a press alone, at the same cell as ClickAt(39, 17) but written counting from
  // 1; the release comes further down.
  pane->SendBytes("\x1b[<0;40;18M");
  // Held down, the OK button shows without its shadow for as long as the press lasts.
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) {
        // OK must still be there while the half blocks of the shadow are gone: this tells a button
        // held down from a box already closed.
        return s.find("OK") != std::string::npos && s.find("\u2580\u2580") == std::string::npos;
      },
      screen))
      << screen;
  // The small m is the release at the same cell, and only now may the box close.
  pane->SendBytes("\x1b[<0;40;18m");
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) { return s.find("OK") == std::string::npos; }, screen))
      << screen;
}

TEST_F(TallyraInTmux, DragThroughTheMenuHintsTheItemUnderTheButton) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  ASSERT_NO_FATAL_FAILURE(CloseSignOn());
  // A press on the Classes title, without a release, opens the menu with its first item
  // highlighted.
  pane->SendBytes("\x1b[<0;4;1M");
  ASSERT_TRUE(pane->WaitFor(StatusKeys + "Make a new class", screen)) << screen;
  // 32 is added to the button's number for a movement with the button held. Row 4 counted from 1
  // is the second item, below the menu bar, the box's top line and Make class.
  pane->SendBytes("\x1b[<32;4;4M");
  ASSERT_TRUE(pane->WaitFor(StatusKeys + "Open a class or make a new class", screen)) << screen;
  pane->SendBytes("\x1b[<0;4;4m");
}

TEST_F(TallyraInTmux, ReleaseWhileTheSizeNoticeShowsEndsTheClick) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  pane->SendBytes("\x1b[<0;40;18M");
  pane->Resize(80, 24);
  // The notice has to be up before the release is sent; otherwise the button could get it in the
  // usual way and the case would not be tested.
  ASSERT_TRUE(pane->WaitFor("80 x 24", screen)) << screen;
  pane->SendBytes("\x1b[<0;40;18m");
  pane->Resize(80, 25);
  // The button saw its release and closed the box, instead of waiting for it forever.
  ASSERT_TRUE(pane->WaitFor(StatusKeys, screen)) << screen;
  // The status line comes back with the full size whether or not the box is still open, so the
  // box's closing is waited for separately.
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) { return s.find("OK") == std::string::npos; }, screen))
      << screen;
}

TEST_F(TallyraInTmux, TypedLetterTheCodePageLacksRingsTheBell) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  ASSERT_NO_FATAL_FAILURE(CloseSignOn());
  // A letter the code page has goes in quietly.
  pane->SendBytes("\u00e9");
  // The menu opens only after the keys before it were read, so once it shows, the accented letter
  // has been dealt with and the bell flag can be judged.
  ASSERT_NO_FATAL_FAILURE(Press("M-c", "Make class..."));
  EXPECT_EQ(pane->Format("#{window_bell_flag}"), "0");
  // This letter, an o with a double acute accent, is the one the code page lacks, unlike the e
  // with an acute accent sent first.
  pane->SendBytes("\u0151");
  // The flag is polled, since no text appears on the pane that would tell when the letter has been
  // read.
  EXPECT_TRUE(pane->WaitForFormat("#{window_bell_flag}", "1"));
}

TEST_F(TallyraInTmux, SmallPaneShowsTheSizeNeededUntilItGrows) {
  // The pane is one row short. The text waited for is the size needed, and the next check looks
  // for the size it has.
  ASSERT_NO_FATAL_FAILURE(Start("80 x 25", "", ColourTerminal, 24));
  EXPECT_NE(screen.find("80 x 24"), std::string::npos) << screen;
  // The sign-on box must not show through or beside the notice; it comes once the pane has grown.
  EXPECT_EQ(screen.find(SignOn), std::string::npos) << screen;
  pane->Resize(80, 25);
  ASSERT_TRUE(pane->WaitFor(SignOn, screen)) << screen;
  EXPECT_EQ(screen.find("80 x 24"), std::string::npos) << screen;
}

TEST_F(TallyraInTmux, AltXEndsAndLeavesTheTerminalAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  // A lone Esc reaches the program as Esc, not as the start of a sequence.
  ASSERT_NO_FATAL_FAILURE(CloseSignOn("Escape"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
  // The menu bar must be gone from the pane, not merely left behind by a program that has ended.
  EXPECT_EQ(screen.find("Classes"), std::string::npos) << screen;
  // In order: the alternate screen is left, neither kind of mouse reporting is on, and the cursor
  // is visible.
  EXPECT_EQ(pane->Format("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}"),
            "0 0 0 1");
}

struct TSignalRun {
  const char* Name;
  int Signal;
};

void PrintTo(const TSignalRun& run, std::ostream* os) {
  *os << run.Name;
}

class EndedBySignal : public TallyraInTmux, public testing::WithParamInterface<TSignalRun> {};

TEST_P(EndedBySignal, RestoresTheTerminalAndDiesOfTheSignal) {
  ASSERT_NO_FATAL_FAILURE(Start(SignOn));
  pane->Signal(GetParam().Signal);
  // A shell gives death by a signal as 128 plus its number, so SIGTERM, 15, is expected as 143 and
  // SIGSEGV, 11, as 139.
  const std::string ended =
      "tallyra ended: status " + std::to_string(128 + GetParam().Signal) + ", tty restored";
  ASSERT_TRUE(pane->WaitFor(ended, screen)) << screen;
  EXPECT_EQ(pane->Format("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag}"),
            "0 0 0 1");
}

// Besides the three signals that ask a program to end, the two of a crash are covered: the
// terminal has to be restored after those as well.
INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         testing::Values(TSignalRun{"Term", SIGTERM}, TSignalRun{"Hup", SIGHUP},
                                         TSignalRun{"Int", SIGINT}, TSignalRun{"Segv", SIGSEGV},
                                         TSignalRun{"Abrt", SIGABRT}),
                         [](const auto& instance) { return std::string(instance.param.Name); });

TEST_F(TallyraInTmux, SignalLeavesNoPaddingOfTheTerminalDescriptionOnTheScreen) {
  // vt100 pads its sgr0 with "$<2>", a delay for the terminal that is no text to show.
  ASSERT_NO_FATAL_FAILURE(Start(SignOn, "", "TERM=vt100"));
  pane->Signal(SIGTERM);
  // 143 is 128 plus 15, SIGTERM; the wait makes sure that the restoring output has been written
  // before it is searched.
  ASSERT_TRUE(pane->WaitFor("tallyra ended: status 143, tty restored", screen)) << screen;
  EXPECT_EQ(screen.find("<2>"), std::string::npos) << screen;
}

}  // namespace
