#include "dialogs/validated_input_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/modal_dialog.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/keys.h"

namespace {

// A dialog of the line under test, a plain line after it for Tab, and an OK button with a hot
// letter; the line under test has the focus.
class TLineBench : public TDialogsBench {
 public:
  template <class TLine>
  TLine* Build(int maxLen, int width = 10) {
    dialog = CentredDialog(40, 12, "Test", hcNoContext);
    auto* line = dialog->Insert(std::make_unique<TLine>(TRect(5, 3, 5 + width, 4), maxLen));
    other = dialog->Insert(std::make_unique<TInputLine>(TRect(5, 5, 15, 6), 8));
    dialog->Insert(std::make_unique<TButton>(TRect(5, 8, 15, 10), "~O~K", cmOK, bfDefault));
    line->Select();
    return line;
  }

  uint16_t Run() { return RunModal(*dialog); }

  std::unique_ptr<TDialog> dialog;
  TInputLine* other = nullptr;
};

struct KeyCase {
  const char* what;
  std::vector<TStep> script;
  std::string text;
  int beeps;
  uint16_t result;
  std::string otherText = "";
};

// Plays one case on a line of its own bench.
template <class TLine>
void CheckKeys(const KeyCase& c, int maxLen) {
  SCOPED_TRACE(c.what);
  TLineBench bench;
  TLine* line = bench.Build<TLine>(maxLen);
  bench.Play(c.script);
  EXPECT_EQ(bench.Run(), c.result);
  EXPECT_EQ(line->Text(), c.text);
  EXPECT_EQ(bench.other->Text(), c.otherText);
  EXPECT_EQ(bench.term.Beeps(), c.beeps);
  bench.ExpectScriptDone();
}

// Both numeric lines take the digits and every control code, and nothing else. The texts stay
// within both limits, so Enter closes.
const KeyCase NumericCases[] = {
    {"every digit",
     {T("12345"), K(kbCtrlY), T("67890"), K(kbCtrlY), T("0"), K(kbEnter)},
     "0",
     0,
     cmOK},
    {"blank, signs and point", {T(" -+."), K(kbEnter)}, "", 4, cmOK},
    {"letters", {T("aZ"), K(kbEnter)}, "", 2, cmOK},
    {"codes 128 to 255", {T("\x80\xE1\xFF"), K(kbEnter)}, "", 3, cmOK},
    {"a refused key leaves the text", {T("1a2 "), K(kbEnter)}, "12", 2, cmOK},
    {"Left and Backspace", {T("45"), K(kbLeft), K(kbBack), T("9"), K(kbEnter)}, "95", 0, cmOK},
    {"Home, Del and End",
     {T("90"), K(kbHome), K(kbDel), K(kbEnd), T("5"), K(kbEnter)},
     "05",
     0,
     cmOK},
    {"Ins", {T("12"), K(kbHome), K(kbIns), T("9"), K(kbEnter)}, "92", 0, cmOK},
    {"Ctrl-S moves left", {T("5"), K(kbCtrlS), T("9"), K(kbEnter)}, "95", 0, cmOK},
    {"Tab moves on", {T("1"), K(kbTab), T("2x"), K(kbEnter)}, "1", 0, cmOK, "2x"},
    {"Esc cancels", {T("5"), K(kbEsc)}, "5", 0, cmCancel},
    {"an Alt letter reaches the button", {T("7"), K(kbAltO)}, "7", 0, cmOK},
};

TEST(NumericKeys, PointsLineTakesDigitsAndControlCodesOnly) {
  for (const KeyCase& c : NumericCases) CheckKeys<TPointsInputLine>(c, 8);
}

TEST(NumericKeys, PercentLineTakesDigitsAndControlCodesOnly) {
  for (const KeyCase& c : NumericCases) CheckKeys<TPercentInputLine>(c, 8);
}

// A base name of eight characters at most, with no extension, drive or path.
TEST(FileNameKeys, TakesABaseNameOfEightCharacters) {
  const KeyCase cases[] = {
      {"letters of either case, digits, hyphen, underscore",
       {T("aB-_19"), K(kbEnter)},
       "aB-_19",
       0,
       cmOK},
      {"the code page's letters", {T("\x82t\x82"), K(kbEnter)}, "\x82t\x82", 0, cmOK},
      {"every forbidden character", {T(" \"*+,./:;<=>?[\\]|"), T("x"), K(kbEnter)}, "x", 17, cmOK},
      {"a ninth character", {T("ABCDEFGHI"), K(kbEnter)}, "ABCDEFGH", 1, cmOK},
      {"at the eighth place only control codes pass",
       {T("ABCDEFGH"), T("1"), K(kbBack), T("Z"), K(kbEnter)},
       "ABCDEFGZ",
       1,
       cmOK},
      {"Esc beeps and the dialog stays open", {T("AB"), K(kbEsc), K(kbEnter)}, "AB", 1, cmOK},
      {"Esc at the eighth place too", {T("ABCDEFGH"), K(kbEsc), K(kbEnter)}, "ABCDEFGH", 1, cmOK},
      {"Enter at the start of an empty field", {K(kbEnter), T("X"), K(kbEnter)}, "X", 1, cmOK},
      {"Enter at the start after Home",
       {T("AB"), K(kbHome), K(kbEnter), K(kbEnd), K(kbEnter)},
       "AB",
       1,
       cmOK},
      {"Tab and an Alt letter pass", {T("A"), K(kbTab), T("b"), K(kbAltO)}, "A", 0, cmOK, "b"},
      {"a letter the code page lacks", {T("A"), Sent("\xc5\x9b"), K(kbEnter)}, "A", 1, cmOK},
  };
  for (const KeyCase& c : cases) CheckKeys<TFileNameInputLine>(c, 8);
}

// A name takes a letter the code page lacks as its nearest, which no other line takes; a letter
// of another script, a picture of a control byte and a byte that is not UTF-8 are refused.
TEST(NameKeys, TakesTheNearestLetterToOneTheCodePageLacks) {
  const KeyCase cases[] = {
      {"the code page's letters",
       {Sent("M\xc3\xbcller, Se\xc3\xa1n"), K(kbEnter)},
       "M\x81ller, Se\xA0n",
       0,
       cmOK},
      {"letters it lacks",
       {Sent("\xc5\x81o\xc5\x9b, \xc5\x90ry"), K(kbEnter)},
       "Los, \x99ry",
       0,
       cmOK},
      {"only in the name",
       {Sent("\xc5\x9b"), K(kbTab), Sent("\xc5\x9b"), K(kbEnter)},
       "s",
       1,
       cmOK},
      {"another script",
       {Sent("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"), T("x"), K(kbEnter)},
       "x",
       4,
       cmOK},
      {"a picture of a control byte", {Sent("\xe2\x98\xba"), K(kbEnter)}, "", 1, cmOK},
      {"not UTF-8", {Sent("\xff"), K(kbEnter)}, "", 1, cmOK},
  };
  for (const KeyCase& c : cases) CheckKeys<TNameInputLine>(c, 20);
}

struct RangeCase {
  bool points;  // else a percent line
  std::string text;
  bool refused;
};

int DialogsOnTheDesktop() {
  int n = 0;
  for (TView* v : TApplication::Instance()->DeskTop()->Subviews()) {
    if (dynamic_cast<TDialog*>(v) != nullptr) ++n;
  }
  return n;
}

// The message box of a refusal stands centred on the desktop, its text three columns in.
TPoint MessageAt(std::string_view message) {
  const int width = static_cast<int>(message.size()) + 6;
  return TDialogsBench::DialogOrigin(width, 8) + TPoint{3, 2};
}

TEST(NumericRange, RefusesToCloseAboveTheLimitWithOneMessage) {
  const RangeCase cases[] = {
      {true, "200", false},     {true, "201", true}, {true, "00200", false},
      {true, "99999999", true}, {true, "", false},   {false, "100", false},
      {false, "101", true},     {false, "", false},  {false, "0100", false},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE((c.points ? "points " : "percent ") + c.text);
    const std::string message =
        c.points ? "Points cannot exceed 200" : "Percents cannot exceed 100";
    TLineBench bench;
    TInputLine* line = c.points ? static_cast<TInputLine*>(bench.Build<TPointsInputLine>(8))
                                : bench.Build<TPercentInputLine>(8);
    bench.term.Type(c.text);
    bench.term.Key(kbEnter);
    if (c.refused) {
      bench.term.Then([&] {
        EXPECT_EQ(bench.term.Find(message), MessageAt(message)) << bench.Screen();
        EXPECT_EQ(bench.Hint(), "Tallyra -- Version 1.1");
      });
      bench.term.Key(kbEnter);
      bench.term.Then([&] {
        EXPECT_EQ(bench.term.Find(message), (TPoint{-1, -1})) << bench.Screen();
        EXPECT_EQ(bench.Focused(), line);
        EXPECT_EQ(line->SelStart(), 0);
        EXPECT_EQ(line->SelEnd(), static_cast<int>(c.text.size()));
      });
      bench.term.Key(kbEsc);
    }
    EXPECT_EQ(bench.Run(), c.refused ? cmCancel : cmOK);
    EXPECT_EQ(line->Text(), c.text);
    EXPECT_EQ(bench.term.Beeps(), 0);
    bench.ExpectScriptDone();
  }
}

TEST(NumericRange, CancelClosesWithoutAMessage) {
  TLineBench bench;
  TInputLine* line = bench.Build<TPointsInputLine>(8);
  bench.term.Type("999");
  bench.term.Key(kbEsc);
  EXPECT_EQ(bench.Run(), cmCancel);
  EXPECT_EQ(line->Text(), "999");
  bench.ExpectScriptDone();
}

// The dialog asks its controls from the last inserted back, so the later field is reported
// first; each OK shows one message and leaves that field focused with its whole text selected.
TEST_F(DialogTest, TwoFieldsOverTheLimitGiveOneMessagePerOk) {
  auto dialog = CentredDialog(40, 12, "Test", hcNoContext);
  auto* first = dialog->Insert(std::make_unique<TPointsInputLine>(TRect(5, 2, 15, 3), 8));
  auto* middle = dialog->Insert(std::make_unique<TPointsInputLine>(TRect(5, 4, 15, 5), 8));
  auto* last = dialog->Insert(std::make_unique<TPointsInputLine>(TRect(5, 6, 15, 7), 8));
  dialog->Insert(std::make_unique<TButton>(TRect(5, 8, 15, 10), "OK", cmOK, bfDefault));
  first->Select();
  const std::string message = "Points cannot exceed 200";
  auto expectRefusal = [&](TInputLine* field) {
    term.Then([&, field] {
      EXPECT_EQ(term.Find(message), MessageAt(message)) << Screen();
      EXPECT_EQ(DialogsOnTheDesktop(), 2);  // the dialog and one box
    });
    term.Key(kbEnter);
    term.Then([&, field] {
      EXPECT_EQ(term.Find(message), (TPoint{-1, -1})) << Screen();
      EXPECT_EQ(Focused(), field);
      EXPECT_EQ(field->SelStart(), 0);
      EXPECT_EQ(field->SelEnd(), 3);
    });
  };
  Play({T("300"), K(kbTab), T("5"), K(kbTab), T("400"), K(kbEnter)});
  expectRefusal(last);
  Play({T("7"), K(kbEnter)});  // typing replaces the selected text
  expectRefusal(first);
  Play({T("8"), K(kbEnter)});
  EXPECT_EQ(RunModal(*dialog), cmOK);
  EXPECT_EQ(first->Text(), "8");
  EXPECT_EQ(middle->Text(), "5");
  EXPECT_EQ(last->Text(), "7");
  ExpectScriptDone();
}

}  // namespace
