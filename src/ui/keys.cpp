/*
 * Converts between characters and PC key codes, which hold a scan code in the high byte and a
 * character in the low byte. GetAltCode and GetAltChar are inverses for letters and digits, apart
 * from case. They and CharToKeyCode depend on LetterScan being in alphabetical order.
 */
#include "ui/keys.h"

namespace {

// Scan codes of the letter keys A..Z on the PC keyboard.
constexpr uint8_t LetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                    0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                    0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

uint8_t LetterIndex(char ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 'a' + 1);
  if (ch >= 'A' && ch <= 'Z') return static_cast<uint8_t>(ch - 'A' + 1);
  return 0;
}

// Alt-1 .. Alt-9, Alt-0 follow one another from 0x78.
int DigitOffset(char ch) {
  if (ch >= '1' && ch <= '9') return ch - '1';
  if (ch == '0') return 9;
  return -1;
}

}  // namespace

uint16_t GetAltCode(char ch) {
  if (uint8_t i = LetterIndex(ch); i != 0) return static_cast<uint16_t>(LetterScan[i - 1] << 8);
  // For '3' the offset is 2, which gives 0x7A00.
  if (int d = DigitOffset(ch); d >= 0) return static_cast<uint16_t>((0x78 + d) << 8);
  return 0;
}

char GetAltChar(uint16_t keyCode) {
  // An Alt code carries no character, so a low byte other than 0 rules it out.
  if ((keyCode & 0xFF) != 0) return 0;
  const uint8_t scan = keyCode >> 8;
  for (int i = 0; i < 26; ++i) {
    if (LetterScan[i] == scan) return static_cast<char>('A' + i);
  }
  if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + (scan - 0x78));
  if (scan == 0x81) return '0';
  return 0;
}

uint16_t CtrlToArrow(uint16_t keyCode) {
  struct TPair {
    uint8_t Ctrl;
    uint16_t Arrow;
  };
  static constexpr TPair Pairs[] = {{0x05, kbUp},   {0x18, kbDown}, {0x13, kbLeft}, {0x04, kbRight},
                                    {0x12, kbPgUp}, {0x03, kbPgDn}, {0x01, kbHome}, {0x06, kbEnd}};
  // The scan code is ignored: 0x1205, Ctrl-E, becomes kbUp.
  const uint8_t ch = keyCode & 0xFF;
  for (const TPair& p : Pairs) {
    if (p.Ctrl == ch) return p.Arrow;
  }
  return keyCode;
}

uint16_t CharToKeyCode(uint8_t ch) {
  switch (ch) {
    case '\r':
      return kbEnter;
    case 0x1B:
      return kbEsc;
    case '\t':
      return kbTab;
    case 0x08:
      return kbBack;
    case ' ':
      return kbSpace;
    default:
      break;
  }
  // The keys named above have to be sorted out first, since Enter, Tab and Backspace also lie in 1
  // to 26. Ctrl-A gives 0x1E01.
  if (ch >= 1 && ch <= 26) return static_cast<uint16_t>(LetterScan[ch - 1] << 8 | ch);
  if (uint8_t i = LetterIndex(static_cast<char>(ch)); i != 0) {
    return static_cast<uint16_t>(LetterScan[i - 1] << 8 | ch);
  }
  // The digit row's scan codes start at 2, so '1' gives 0x0231; '0' comes after '9' at 0x0B.
  if (ch >= '1' && ch <= '9') return static_cast<uint16_t>((ch - '1' + 2) << 8 | ch);
  if (ch == '0') return static_cast<uint16_t>(0x0B << 8 | ch);
  return ch;
}
