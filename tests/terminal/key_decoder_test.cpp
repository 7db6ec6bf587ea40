#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/code_page.h"
#include "ui/keys.h"

namespace {

// What one decoded event must be: a key code, folded or not, or a mouse event at a place with
// its buttons.
struct TExpected {
  uint16_t What;
  uint16_t KeyCode;
  TPoint Where;
  uint8_t Buttons;
  bool Folded;
};

TExpected Key(uint16_t keyCode) {
  return {evKeyDown, keyCode, {}, 0, false};
}
// The key of the nearest letter to a character the code page lacks.
TExpected FoldedKey(uint16_t keyCode) {
  return {evKeyDown, keyCode, {}, 0, true};
}
TExpected Mouse(uint16_t what, int x, int y, uint8_t buttons) {
  return {what, 0, {x, y}, buttons, false};
}

struct TCase {
  const char* Name;
  // Bytes that arrive together; the decoder hears a pause after each.
  std::vector<std::string> Bursts;
  std::vector<TExpected> Events;
  int Refused = 0;
};

std::vector<TExpected> Decode(TKeyDecoder& decoder, const std::vector<std::string>& bursts,
                              int& refused) {
  std::vector<TExpected> events;
  for (const std::string& burst : bursts) {
    for (char c : burst) decoder.Add(static_cast<uint8_t>(c));
    decoder.Timeout();
  }
  TEvent e;
  while (decoder.Next(e)) {
    if (e.What == evKeyDown) {
      events.push_back(e.KeyDown.Folded ? FoldedKey(e.KeyDown.KeyCode) : Key(e.KeyDown.KeyCode));
    } else {
      events.push_back(Mouse(e.What, e.Mouse.Where.x, e.Mouse.Where.y, e.Mouse.Buttons));
    }
  }
  refused = decoder.TakeRefused();
  return events;
}

void ExpectSame(const std::vector<TExpected>& got, const std::vector<TExpected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].What, want[i].What) << "event " << i;
    EXPECT_EQ(got[i].KeyCode, want[i].KeyCode) << std::hex << "event " << i;
    EXPECT_EQ(got[i].Where, want[i].Where) << "event " << i;
    EXPECT_EQ(got[i].Buttons, want[i].Buttons) << "event " << i;
    EXPECT_EQ(got[i].Folded, want[i].Folded) << "event " << i;
  }
}

void PrintTo(const TCase& c, std::ostream* os) {
  *os << c.Name;
}

class KeyDecoderTable : public testing::TestWithParam<TCase> {};

TEST_P(KeyDecoderTable, Decodes) {
  TKeyDecoder decoder;
  int refused = 0;
  ExpectSame(Decode(decoder, GetParam().Bursts, refused), GetParam().Events);
  EXPECT_EQ(refused, GetParam().Refused);
}

const uint16_t ShiftF1 = 0x5400;
const uint16_t CtrlQ = 0x1011;

INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyDecoderTable,
    testing::Values(
        TCase{"Letters", {"aZ"}, {Key(0x1E61), Key(0x2C5A)}},
        TCase{
            "ControlKeysArriveAsKeys", {"\x03\x13\x11"}, {Key(kbCtrlC), Key(kbCtrlS), Key(CtrlQ)}},
        TCase{"EnterTabBackspace",
              {"\r\t\x7f\x08"},
              {Key(kbEnter), Key(kbTab), Key(kbBack), Key(kbBack)}},
        TCase{"EscAloneAfterPause", {"\x1b"}, {Key(kbEsc)}},
        TCase{"EscTwiceQuickly", {"\x1b\x1b"}, {Key(kbEsc), Key(kbEsc)}},
        TCase{"EscThenArrow", {"\x1b\x1b[A"}, {Key(kbEsc), Key(kbUp)}},
        TCase{"EscThenLetterAfterPause", {"\x1b", "x"}, {Key(kbEsc), Key(0x2D78)}},
        TCase{"AltLetters",
              {"\x1bx\x1bX\x1b"
               "c"},
              {Key(kbAltX), Key(kbAltX), Key(kbAltC)}},
        TCase{"AltDigits",
              {"\x1b"
               "1\x1b"
               "9\x1b"
               "0"},
              {Key(kbAlt1), Key(kbAlt9), Key(kbAlt0)}},
        TCase{"AltCapitalOIsNoSequence", {"\x1bO"}, {Key(kbAltO)}},
        TCase{"EscBracketAlone", {"\x1b["}, {Key(kbEsc), Key('[')}},
        TCase{"FunctionKeysXterm",
              {"\x1bOP\x1bOS\x1b[15~\x1b[21~"},
              {Key(kbF1), Key(kbF4), Key(kbF5), Key(kbF10)}},
        TCase{"FunctionKeysRxvt", {"\x1b[11~\x1b[17~"}, {Key(kbF1), Key(kbF6)}},
        TCase{"FunctionKeysLinuxConsole", {"\x1b[[A\x1b[[E"}, {Key(kbF1), Key(kbF5)}},
        // The PC's own codes for Shift, Ctrl and Alt with a function key.
        TCase{"ModifiedFunctionKeys",
              {"\x1b[1;2P\x1bO2P\x1b[1;5Q\x1b[21;3~\x1b[15;6~"},
              {Key(ShiftF1), Key(ShiftF1), Key(0x5F00), Key(0x7100), Key(0x6200)}},
        TCase{
            "CtrlPageKeysXtermVteTmux", {"\x1b[5;5~\x1b[6;5~"}, {Key(kbCtrlPgUp), Key(kbCtrlPgDn)}},
        TCase{"CtrlPageKeysRxvt", {"\x1b[5^\x1b[6^"}, {Key(kbCtrlPgUp), Key(kbCtrlPgDn)}},
        TCase{"PageKeys", {"\x1b[5~\x1b[6~"}, {Key(kbPgUp), Key(kbPgDn)}},
        TCase{"ShiftTab", {"\x1b[Z"}, {Key(kbShiftTab)}},
        TCase{"ArrowsBothModes",
              {"\x1b[A\x1bOB\x1b[C\x1bOD"},
              {Key(kbUp), Key(kbDown), Key(kbRight), Key(kbLeft)}},
        TCase{"CtrlCursorKeys",
              {"\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1bOd\x1b[7^"},
              {Key(kbCtrlLeft), Key(kbCtrlRight), Key(kbCtrlHome), Key(kbCtrlEnd), Key(kbCtrlLeft),
               Key(kbCtrlHome)}},
        TCase{"KeypadEnterAndAltBackspace", {"\x1bOM\x1b\x7f"}, {Key(kbEnter), Key(0x0E00)}},
        TCase{"HomeEndInsDel",
              {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[2~\x1b[3~"},
              {Key(kbHome), Key(kbEnd), Key(kbHome), Key(kbEnd), Key(kbIns), Key(kbDel)}},
        TCase{"RepliesAreSkipped",
              {"\x1b[?1;2c\x1b[I"
               "a"},
              {Key(0x1E61)}},
        TCase{"BrokenSequenceKeepsTheNextKey", {"\x1b[1\x1b[A"}, {Key(kbUp)}},
        TCase{"CodePageLetter", {"\xc3\xa9\xc3\x91"}, {Key(0x82), Key(0xA5)}},
        // ő as ö, ś as s, Ł as L: each as the key its letter has, marked folded.
        TCase{"LetterTheCodePageLacks",
              {"\xc5\x91"
               "a\xc5\x9b\xc5\x81"},
              {FoldedKey(0x94), Key(0x1E61), FoldedKey(0x1F73), FoldedKey(0x264C)}},
        TCase{"LetterOfAnotherScript",
              {"\xd0\x96"
               "a"},
              {Key(0x1E61)},
              1},
        TCase{"PictureOfAControlIsRefused", {"\xe2\x98\xba"}, {}, 1},
        TCase{"NotUtf8", {"\xff\x80"}, {}, 2}, TCase{"CutUtf8", {"\xc3", "a"}, {Key(0x1E61)}, 1},
        TCase{"Utf8CutByAnotherByte",
              {"\xc3"
               "a"},
              {Key(0x1E61)},
              1},
        TCase{"SgrPressAndRelease",
              {"\x1b[<0;10;5M\x1b[<0;10;5m"},
              {Mouse(evMouseDown, 9, 4, mbLeftButton), Mouse(evMouseUp, 9, 4, mbLeftButton)}},
        TCase{"SgrDragAndRightButton",
              {"\x1b[<32;11;5M\x1b[<2;80;25M"},
              {Mouse(evMouseMove, 10, 4, mbLeftButton), Mouse(evMouseDown, 79, 24, mbRightButton)}},
        TCase{"WheelMiddleAndExtraButtonsAreSkipped",
              {"\x1b[<64;1;1M\x1b[<1;1;1M\x1b[<1;1;1m\x1b[<128;1;1M\x1b[<128;1;1m"},
              {}},
        TCase{"X10Press", {"\x1b[M !!"}, {Mouse(evMouseDown, 0, 0, mbLeftButton)}},
        // Keys as a terminal reports them once the keyboard protocol's first flag is pushed.
        TCase{"ProtocolEscEnterTabBackspace",
              {"\x1b[27u\x1b[13u\x1b[9u\x1b[9;2u\x1b[127u\x1b[127;3u"},
              {Key(kbEsc), Key(kbEnter), Key(kbTab), Key(kbShiftTab), Key(kbBack), Key(0x0E00)}},
        TCase{"ProtocolAltAndCtrlLetters",
              {"\x1b[120;3u\x1b[99;4u\x1b[49;3u\x1b[99;5u\x1b[101;6u\x1b[120;7u"},
              {Key(kbAltX), Key(kbAltC), Key(kbAlt1), Key(kbCtrlC), Key(kbCtrlE), Key(kbAltX)}},
        TCase{"ProtocolShiftedAndPlainText", {"\x1b[97;2u\x1b[49u"}, {Key(0x1E41), Key(0x0231)}},
        TCase{"ProtocolLockModifiersAndEventTypesChangeNothing",
              {"\x1b[27;129u\x1b[120;67u\x1b[97:65;5:1u"},
              {Key(kbEsc), Key(kbAltX), Key(kbCtrlA)}},
        TCase{"ProtocolKeypad",
              {"\x1b[57414u\x1b[57417u\x1b[57422u\x1b[57426u\x1b[57400;129u\x1b[57409u"},
              {Key(kbEnter), Key(kbLeft), Key(kbPgDn), Key(kbDel), Key(0x0231), Key('.')}},
        TCase{"ProtocolFunctionKeys",
              {"\x1b[P\x1b[13~\x1b[1;5P\x1b[6;5~"},
              {Key(kbF1), Key(kbF3), Key(0x5E00), Key(kbCtrlPgDn)}},
        TCase{"ProtocolKeysWeHaveNoUseForAreSkipped",
              {"\x1b[57358u\x1b[57441;2u\x1b[0u"
               "a"},
              {Key(0x1E61)}}),
    [](const testing::TestParamInfo<TCase>& instance) { return std::string(instance.param.Name); });

TEST(KeyDecoder, HoldsBackOnlyWhileASequenceCanGoOn) {
  TKeyDecoder decoder;
  TEvent e;
  for (char c : std::string("\x1b[6;5")) decoder.Add(static_cast<uint8_t>(c));
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_FALSE(decoder.Next(e));
  decoder.Add('~');
  EXPECT_FALSE(decoder.Waiting());
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbCtrlPgDn);
}

TEST(KeyDecoder, ProtocolEscNeedsNoPause) {
  TKeyDecoder decoder;
  for (char c : std::string("\x1b[27u")) decoder.Add(static_cast<uint8_t>(c));
  EXPECT_FALSE(decoder.Waiting());
  TEvent e;
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
}

TEST(KeyDecoder, KeyboardProtocolAnswerIsNoKey) {
  struct TAnswerCase {
    const char* Bytes;
    bool Answered;
  };
  for (const TAnswerCase& c :
       {TAnswerCase{"\x1b[?0u\x1b[?62;22c", true}, TAnswerCase{"\x1b[?1u", true},
        TAnswerCase{"\x1b[?1;2c", false}, TAnswerCase{"\x1b[0u", false}}) {
    TKeyDecoder decoder;
    for (const char* b = c.Bytes; *b != '\0'; ++b) decoder.Add(static_cast<uint8_t>(*b));
    EXPECT_EQ(decoder.TakeKeyboardProtocolAnswer(), c.Answered) << c.Bytes + 1;
    EXPECT_FALSE(decoder.TakeKeyboardProtocolAnswer()) << "taken once: " << c.Bytes + 1;
    TEvent e;
    EXPECT_FALSE(decoder.Next(e)) << c.Bytes + 1;
  }
}

TEST(KeyDecoder, TerminalDescriptionComesFirst) {
  // The Linux console sends Esc Tab for Shift-Tab, which alone would read as Esc and Tab.
  TKeyDecoder described({{"\x1b\t", kbShiftTab}, {"\x1b[[A", kbF1}});
  int refused = 0;
  ExpectSame(Decode(described, {"\x1b\t\x1b[[A"}, refused), {Key(kbShiftTab), Key(kbF1)});
  TKeyDecoder plain;
  ExpectSame(Decode(plain, {"\x1b\t"}, refused), {Key(kbEsc), Key(kbTab)});
}

TEST(KeyDecoder, DescribedSequenceThatAnotherExtendsWaitsForThePause) {
  TKeyDecoder decoder({{"\x1b[1", kbF1}, {"\x1b[1~", kbHome}});
  int refused = 0;
  ExpectSame(Decode(decoder, {"\x1b[1", "\x1b[1~"}, refused), {Key(kbF1), Key(kbHome)});
}

// Whatever a keyboard types beyond ASCII, nothing of it acts as a control key: the code page's
// own characters from 0x80 on come as their bytes, and each letter it lacks that has a nearest
// one comes as that letter, printable and marked folded.
TEST(KeyDecoder, NoTypedCharacterActsAsAControlKey) {
  TKeyDecoder decoder;
  for (char32_t ch = 0x80; ch <= 0xFFFF; ++ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) continue;
    std::string utf8;
    AppendUtf8(utf8, ch);
    for (char c : utf8) decoder.Add(static_cast<uint8_t>(c));
    TEvent e;
    if (!decoder.Next(e)) {
      EXPECT_EQ(decoder.TakeRefused(), 1) << std::hex << int(ch);
      continue;
    }
    const uint8_t byte = e.KeyDown.CharCode();
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << std::hex << int(ch);
    EXPECT_EQ(e.KeyDown.Folded, !UnicodeToCodePage(ch)) << std::hex << int(ch);
    EXPECT_FALSE(decoder.Next(e)) << std::hex << int(ch);
  }
}

TEST(KeyDecoder, AltAndModifiersTravelInTheShiftState) {
  TKeyDecoder decoder;
  for (char c : std::string("\x1bx\x1b[1;5D")) decoder.Add(static_cast<uint8_t>(c));
  TEvent e;
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.KeyDown.ShiftState, kbAltShift);
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.KeyDown.ShiftState, kbCtrlShift);
}

}  // namespace
