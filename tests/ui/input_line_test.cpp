/*
 * Drives TInputLine inside a modal dialog: a test queues keys, mouse events and Then callbacks,
 * and Exec plays them in order, with the callbacks checking the line at their point of the script.
 * Table tests cover editing, folded letters and a full line; fixture tests cover scrolling,
 * colours, the mouse, data records and validation. Nothing typed reaches the line before Exec
 * runs.
 */
#include "ui/input_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "support/key_script.h"
#include "ui/button.h"
#include "ui/keys.h"

namespace {

constexpr uint8_t Shift = kbLeftShift;

// A plain struct, so that the table tests can build a fresh bench for each case while
// InputLineTest mixes the same helpers into a fixture.
struct TLineBench : TDialogBench {
  // Loads the text through a data record, a length byte and then the characters: "hello" with
  // maxLen 10 makes 11 bytes starting with 5. initial must not be longer than maxLen, or the copy
  // would run past the record. Loaded text starts out selected, with the caret at its end.
  TInputLine* MakeLine(const std::string& initial, int maxLen, int width = 22, int y = 3) {
    auto* line = Add(std::make_unique<TInputLine>(TRect(5, y, 5 + width, y + 1), maxLen));
    std::vector<unsigned char> record(static_cast<size_t>(maxLen) + 1);
    record[0] = static_cast<unsigned char>(initial.size());
    std::copy(initial.begin(), initial.end(), record.begin() + 1);
    line->SetData(record.data());
    return line;
  }

  void Play(const std::vector<TStep>& steps) { PlayKeys(term, steps); }
};

class InputLineTest : public ::testing::Test, public TLineBench {};

TEST(InputLineScriptTest, KeyScripts) {
  struct Case {
    const char* What;
    std::string Initial;
    int MaxLen;
    std::vector<TStep> Script;
    std::string Text;
    int Caret;
  };
  // In "word left and right" the caret goes from 7 to 4, X makes "one Xtwo", two steps left lead
  // to 4 and then 0, one step right returns to 4, and Y leaves the caret at 5.
  const Case cases[] = {
      {"typing", "", 10, {T("abc")}, "abc", 3},
      {"insert inside", "", 10, {T("abc"), K(kbLeft), K(kbLeft), T("X")}, "aXbc", 2},
      {"Home and Del", "", 10, {T("abc"), K(kbHome), K(kbDel)}, "bc", 0},
      {"Backspace", "", 10, {T("abc"), K(kbBack)}, "ab", 2},
      {"Backspace at the start", "", 10, {T("ab"), K(kbHome), K(kbBack)}, "ab", 0},
      {"Ctrl-S and Ctrl-G", "", 10, {T("abc"), K(kbCtrlS), K(kbCtrlS), K(0x2207)}, "ac", 1},
      {"Ctrl-A, Ctrl-D, Ctrl-F",
       "",
       10,
       {T("abc"), K(kbCtrlA), K(kbCtrlD), T("X"), K(kbCtrlF), T("Y")},
       "aXbcY",
       5},
      {"Ctrl-H rubs out, Ctrl-V overwrites",
       "",
       10,
       {T("abc"), K(0x2308), K(kbHome), K(0x2F16), T("X")},
       "Xb",
       1},
      {"Ins overwrites", "", 10, {T("abc"), K(kbHome), K(kbIns), T("XY")}, "XYc", 2},
      {"overwrite past the end appends", "", 10, {T("ab"), K(kbIns), T("cd")}, "abcd", 4},
      {"Ins twice inserts again",
       "",
       10,
       {T("ab"), K(kbHome), K(kbIns), K(kbIns), T("X")},
       "Xab",
       1},
      {"maximum length", "", 5, {T("abcdefg")}, "abcde", 5},
      {"full line refuses inserts", "", 3, {T("abc"), K(kbHome), T("X")}, "abc", 0},
      {"Shift-Left selection replaced",
       "",
       10,
       {T("abcd"), K(kbLeft, Shift), K(kbLeft, Shift), T("X")},
       "abX",
       3},
      {"Shift-Home selection deleted",
       "",
       10,
       {T("abcd"), K(kbLeft), K(kbHome, Shift), K(kbDel)},
       "d",
       0},
      {"Shift-End from the start",
       "",
       10,
       {T("abcd"), K(kbHome), K(kbRight), K(kbEnd, Shift), K(kbBack)},
       "a",
       1},
      {"a plain arrow drops the selection",
       "",
       10,
       {T("abcd"), K(kbLeft, Shift), K(kbLeft), T("X")},
       "abXcd",
       3},
      {"Ctrl-Y clears", "", 10, {T("abc"), K(kbCtrlY)}, "", 0},
      {"word left and right",
       "",
       20,
       {T("one two"), K(kbCtrlLeft), T("X"), K(kbCtrlLeft), K(kbCtrlLeft), K(kbCtrlRight), T("Y")},
       "one YXtwo",
       5},
      {"loaded text is selected, typing replaces it", "hello", 10, {T("x")}, "x", 1},
      {"loaded text, End keeps it", "hello", 10, {K(kbEnd), T("!")}, "hello!", 6},
      {"loaded text, Del removes it all", "hello", 10, {K(kbDel)}, "", 0},
      {"keys the line leaves alone",
       "ab",
       10,
       {K(kbUp), K(kbPgDn), K(kbCtrlE), K(kbAltX)},
       "ab",
       2},
  };
  for (const Case& c : cases) {
    TLineBench b;
    TInputLine* line = b.MakeLine(c.Initial, c.MaxLen);
    b.Play(c.Script);
    // This runs once the program has handled the whole script and waits again. A callback that
    // never ran fails the test by itself, so these checks cannot be skipped unnoticed.
    b.term.Then([&] {
      EXPECT_EQ(line->Text(), c.Text) << c.What;
      EXPECT_EQ(line->CurPos(), c.Caret) << c.What;
    });
    b.Exec();
  }
}

// A line that takes folded letters knows which of its characters came so, through every edit;
// any other line never sees one, which the application refuses with a beep. Ł, o and ś arrive
// as L, o and s, the first and the last folded.
TEST(InputLineScriptTest, FoldedLettersAreTakenOnlyWhereAskedForAndKnownUntilGone) {
  struct Case {
    const char* What;
    bool Takes;  // ofFoldedLetters
    std::vector<TStep> Script;
    std::string Text;
    std::string Folded;
    int Beeps = 0;
  };
  const TStep los = Sent("\xc5\x81o\xc5\x9b");
  // Folded lists the folded letters still in the text, in text order. Typing K over the L of "Los"
  // leaves only the s, while inserting "ab" in front shifts both marks along with their letters.
  // The refusing line beeps twice, once for each folded letter, and keeps the plain o.
  const Case cases[] = {
      {"taken", true, {los}, "Los", "Ls"},
      {"refused by a line that does not take them", false, {los}, "o", "", 2},
      {"one rubbed out", true, {los, K(kbBack)}, "Lo", "L"},
      {"both deleted", true, {los, K(kbHome), K(kbDel), K(kbEnd), K(kbBack)}, "o", ""},
      {"typed over", true, {los, K(kbHome), K(kbIns), T("K")}, "Kos", "s"},
      {"typing over with one", true, {T("abc"), K(kbHome), K(kbIns), Sent("\xc5\x9b")}, "sbc", "s"},
      {"text typed before them", true, {los, K(kbHome), T("ab")}, "abLos", "Ls"},
      {"selected and replaced", true, {los, K(kbHome, Shift), T("x")}, "x", ""},
      {"Ctrl-Y", true, {los, K(kbCtrlY), T("a")}, "a", ""},
  };
  for (const Case& c : cases) {
    TLineBench b;
    TInputLine* line = b.MakeLine("", 10);
    if (c.Takes) line->Options |= ofFoldedLetters;
    b.Play(c.Script);
    b.term.Then([&] {
      EXPECT_EQ(line->Text(), c.Text) << c.What;
      EXPECT_EQ(line->FoldedLetters(), c.Folded) << c.What;
      EXPECT_EQ(b.term.Beeps(), c.Beeps) << c.What;
    });
    b.Exec();
  }
}

// A paste of any size into a full line ends at once: each key past the length is taken and
// dropped, with nothing changed and no screen composed for it, and no button takes its letter.
TEST(InputLineScriptTest, KeysPastTheLengthChangeNothingAndComposeNothing) {
  struct Case {
    const char* What;
    std::vector<TStep> Fill;
    int Caret;
  };
  const Case cases[] = {
      {"caret at the end", {T("abcde")}, 5},
      {"caret inside", {T("abcde"), K(kbHome), K(kbRight)}, 1},
      {"overwriting at the end", {T("abcde"), K(kbIns)}, 5},
  };
  for (const Case& c : cases) {
    TLineBench b;
    TInputLine* line = b.MakeLine("", 5);
    // The pasted text contains the button's letter o, so a key that the full line passed on could
    // press the button and end the dialog with cmOK.
    b.Add(std::make_unique<TButton>(TRect(5, 8, 15, 10), "~O~K", cmOK, bfDefault));
    // The button was inserted last and would otherwise hold the focus.
    line->Select();
    b.Play(c.Fill);
    auto shows = std::make_shared<int>();
    auto screen = std::make_shared<TScreen>();
    // Takes the baseline after the filling keys, whose own redraws must not count.
    b.term.Then([&, shows, screen] {
      *shows = b.term.Shows();
      *screen = b.term.Screen();
    });
    for (int i = 0; i < 20; ++i) b.term.Type("pasted ok ");
    b.term.Then([&, shows, screen] {
      EXPECT_EQ(line->Text(), "abcde") << c.What;
      EXPECT_EQ(line->CurPos(), c.Caret) << c.What;
      EXPECT_EQ(b.term.Shows(), *shows) << c.What;
      EXPECT_TRUE(b.term.Screen() == *screen) << c.What;
    });
    // cmCancel comes from the script running out, which shows that no pasted key pressed the
    // button.
    EXPECT_EQ(b.Exec(), cmCancel) << c.What;
  }
}

TEST_F(InputLineTest, ScrollsWithArrowMarks) {
  // Four characters show between the arrow columns.
  TInputLine* line = MakeLine("", 20, 6);
  term.Type("abcdefgh");
  term.Then([&] {
    // The literal is split after \x11 because the hex escape would otherwise take in the e and f
    // that follow.
    EXPECT_EQ(Text(5, 3, 6),
              "\x11"
              "efgh ");
    EXPECT_EQ(line->FirstPos(), 4);
    EXPECT_EQ(Attr(5, 3), Role(21));
    EXPECT_EQ(Attr(6, 3), Role(19));
    // Text starts at column 6, so the caret behind the eighth character stands at 6 + 8 - 4 = 10,
    // on the column of the right arrow.
    EXPECT_EQ(term.Screen().Caret.Where, Global(10, 3));
  });
  term.Key(kbHome);
  term.Then([&] {
    EXPECT_EQ(Text(5, 3, 6), " abcd\x10");
    EXPECT_EQ(Attr(10, 3), Role(21));
    EXPECT_EQ(term.Screen().Caret.Where, Global(6, 3));
  });
  term.Key(kbRight);
  term.Key(kbRight);
  term.Key(kbRight);
  term.Key(kbRight);
  term.Key(kbRight);
  // Five steps from the start put the caret at position 5, which would need column 11. The line
  // scrolls by just one character, to 6 + 5 - 1 = 10, so both arrows show.
  term.Then([&] {
    EXPECT_EQ(Text(5, 3, 6),
              "\x11"
              "bcde\x10");
  });
  Exec();
}

TEST_F(InputLineTest, SelectionShowsOnlyWhileFocused) {
  TInputLine* line = MakeLine("abc", 10);
  // Inserted last, this second line takes the focus away from the first.
  MakeLine("", 10, 22, 5);
  term.Then([&] {
    // Not focused: no selection colour although the loaded text is selected.
    EXPECT_EQ(Attr(6, 3), Role(19));
  });
  term.Key(kbShiftTab);
  term.Then([&] {
    ASSERT_EQ(dialog->Current(), line);
    EXPECT_EQ(Attr(6, 3), Role(20));
    EXPECT_EQ(Attr(8, 3), Role(20));
    EXPECT_EQ(Attr(9, 3), Role(19));
    EXPECT_EQ(line->SelStart(), 0);
    EXPECT_EQ(line->SelEnd(), 3);
  });
  Exec();
  // If the two colours were equal, the checks above would prove nothing.
  EXPECT_NE(Role(19), Role(20));
}

TEST_F(InputLineTest, MousePlacesTheCaretAndDragSelects) {
  TInputLine* line = MakeLine("hello world", 20);
  // Without scrolling, column x stands for position x - 6: column 8 gives 2, and the drag from 7
  // to 11 selects from 1 to 5. A click past the text stops at its length, 11.
  term.Click(Global(8, 3));  // over the third character
  term.Then([&] {
    EXPECT_EQ(line->CurPos(), 2);
    EXPECT_EQ(line->SelEnd(), line->SelStart());
  });
  term.MouseDown(Global(7, 3));
  term.MouseMove(Global(11, 3));
  term.MouseUp(Global(11, 3));
  term.Then([&] {
    EXPECT_EQ(line->SelStart(), 1);
    EXPECT_EQ(line->SelEnd(), 5);
  });
  term.Click(Global(26, 3));  // past the end of the text
  term.Then([&] { EXPECT_EQ(line->CurPos(), 11); });
  term.DoubleClick(Global(8, 3));
  term.Then([&] { EXPECT_EQ(line->SelEnd() - line->SelStart(), 11); });
  Exec();
}

TEST_F(InputLineTest, DataLoadedWhileFocusedIsOfferedForReplacing) {
  TInputLine* line = MakeLine("", 10);
  term.Type("hello");
  term.Then([&] {
    const char shorter[] = {2, 'h', 'i'};
    line->SetData(shorter);
    EXPECT_EQ(line->CurPos(), 2);
  });
  // SetData selects the new text even in a focused line, so the y replaces "hi" instead of making
  // "hiy".
  term.Type("yo");
  Exec();
  EXPECT_EQ(line->Text(), "yo");
}

// Refuses a number above 200 as the points fields do: focus and whole text, then a message box
// run on the desktop above the dialog.
class TLimitLine : public TInputLine {
 public:
  using TInputLine::TInputLine;
  // Cancel and an empty line pass at once, so a bad number cannot block leaving the dialog. Other
  // text must start with a number, since std::stoi throws if it does not.
  bool Valid(uint16_t command) override {
    if (command == cmCancel || Text().empty() || std::stoi(Text()) <= 200) return true;
    // Focus and selection are set before the nested run, so the test can check that they survive
    // the box taking the focus and giving it back.
    Select();
    SelectAll(true);
    TDialog box(TRect(0, 0, 20, 6), "");
    box.Options |= ofCentered;
    box.Insert(std::make_unique<TButton>(TRect(5, 3, 15, 5), "OK", cmOK, bfDefault));
    // The box lives on the stack; ExecView returns only after the box has closed, before it goes
    // out of scope.
    TApplication::Instance()->DeskTop()->ExecView(&box);
    return false;
  }
};

TEST_F(InputLineTest, RefusedFieldKeepsFocusAndSelectionAcrossTheMessageBox) {
  auto* first = Add(std::make_unique<TLimitLine>(TRect(5, 3, 15, 4), 8));
  auto* second = Add(std::make_unique<TLimitLine>(TRect(5, 5, 15, 6), 8));
  Add(std::make_unique<TButton>(TRect(5, 8, 15, 10), "OK", cmOK, bfDefault));
  first->Select();
  term.Type("999");
  term.Key(kbTab);
  term.Type("5");
  // Enter reaches the default button although the second line has the focus. The resulting cmOK
  // makes the dialog ask its members: 5 passes, 999 is over 200.
  term.Key(kbEnter);  // refused by the first field
  term.Key(kbEnter);  // closes the message box
  term.Then([&] {
    EXPECT_EQ(dialog->Current(), first);
    EXPECT_TRUE(first->GetState(sfFocused));
    EXPECT_EQ(Attr(6, 3), Role(20));  // the whole text shows selected
    EXPECT_EQ(Attr(8, 3), Role(20));
  });
  // The whole 999 is still selected, so this one key replaces it and the next Enter is accepted.
  term.Type("7");
  term.Key(kbEnter);
  EXPECT_EQ(Exec(), cmOK);
  EXPECT_EQ(first->Text(), "7");
  EXPECT_EQ(second->Text(), "5");
}

TEST_F(InputLineTest, DataIsALengthByteAndMaxLenBytes) {
  TInputLine* line = MakeLine("", 8);
  EXPECT_EQ(line->DataSize(), 9u);
  term.Type("ALG");
  Exec();
  unsigned char record[9];
  // Filling with a value other than zero shows whether GetData writes the unused tail as well.
  std::fill(std::begin(record), std::end(record), 0xEE);
  line->GetData(record);
  EXPECT_EQ(record[0], 3);
  EXPECT_EQ(std::string(record + 1, record + 4), "ALG");
  EXPECT_EQ(record[8], 0);  // nothing of an earlier record shows through
}

}  // namespace
