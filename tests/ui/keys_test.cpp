/*
 * Checks the conversions between characters, key codes and cursor keys with small tables of input
 * and expected result. Where there is no counterpart, GetAltCode and GetAltChar give 0, while
 * CtrlToArrow hands the code back unchanged.
 */
#include "ui/keys.h"

#include <gtest/gtest.h>

TEST(KeysTest, AltCodesOfLettersAndDigits) {
  struct Case {
    char Ch;
    uint16_t Code;
  };
  const Case cases[] = {{'a', kbAltA}, {'X', kbAltX}, {'q', kbAltQ}, {'m', kbAltM},
                        {'1', kbAlt1}, {'9', kbAlt9}, {'0', kbAlt0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetAltCode(c.Ch), c.Code) << c.Ch;
    // The way back yields capitals: 'a' - 'a' + 'A' is 'A', while 'X' and the digits lie below 'a'
    // and return as they were.
    EXPECT_EQ(GetAltChar(c.Code), c.Ch >= 'a' ? c.Ch - 'a' + 'A' : c.Ch) << c.Ch;
  }
  EXPECT_EQ(GetAltCode('-'), 0);
  EXPECT_EQ(GetAltChar(kbF1), 0);
  EXPECT_EQ(GetAltChar(CharToKeyCode('x')), 0);  // a plain letter carries its character
}

TEST(KeysTest, CtrlLettersActAsCursorKeys) {
  struct Case {
    uint16_t Ctrl, Arrow;
  };
  const Case cases[] = {{kbCtrlE, kbUp},   {kbCtrlX, kbDown}, {kbCtrlS, kbLeft}, {kbCtrlD, kbRight},
                        {kbCtrlR, kbPgUp}, {kbCtrlC, kbPgDn}, {kbCtrlA, kbHome}, {kbCtrlF, kbEnd}};
  for (const Case& c : cases) EXPECT_EQ(CtrlToArrow(c.Ctrl), c.Arrow);
  EXPECT_EQ(CtrlToArrow(kbEnter), kbEnter);
  EXPECT_EQ(CtrlToArrow(CharToKeyCode('e')), CharToKeyCode('e'));
}

TEST(KeysTest, TypedCharactersGetThePcKeyCodes) {
  struct Case {
    uint8_t Ch;
    uint16_t Code;
  };
  // The low byte holds the character: 'y' and 'Y' share 0x15 above 0x79 and 0x59, and '.' has a
  // zero high byte.
  const Case cases[] = {{'\r', kbEnter}, {0x1B, kbEsc}, {'\t', kbTab}, {0x08, kbBack},
                        {' ', kbSpace},  {'y', 0x1579}, {'Y', 0x1559}, {'7', 0x0837},
                        {0x18, kbCtrlX}, {'.', 0x002E}};
  for (const Case& c : cases) EXPECT_EQ(CharToKeyCode(c.Ch), c.Code) << int(c.Ch);
}
