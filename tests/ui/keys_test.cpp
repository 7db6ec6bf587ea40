#include "ui/keys.h"

#include <gtest/gtest.h>

TEST(KeysTest, AltCodesOfLettersAndDigits) {
  struct Case {
    char ch;
    uint16_t code;
  };
  const Case cases[] = {{'a', kbAltA}, {'X', kbAltX}, {'q', kbAltQ}, {'m', kbAltM},
                        {'1', kbAlt1}, {'9', kbAlt9}, {'0', kbAlt0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetAltCode(c.ch), c.code) << c.ch;
    EXPECT_EQ(GetAltChar(c.code), c.ch >= 'a' ? c.ch - 'a' + 'A' : c.ch) << c.ch;
  }
  EXPECT_EQ(GetAltCode('-'), 0);
  EXPECT_EQ(GetAltChar(kbF1), 0);
  EXPECT_EQ(GetAltChar(CharToKeyCode('x')), 0);  // a plain letter carries its character
}

TEST(KeysTest, CtrlLettersActAsCursorKeys) {
  struct Case {
    uint16_t ctrl, arrow;
  };
  const Case cases[] = {{kbCtrlE, kbUp},   {kbCtrlX, kbDown}, {kbCtrlS, kbLeft}, {kbCtrlD, kbRight},
                        {kbCtrlR, kbPgUp}, {kbCtrlC, kbPgDn}, {kbCtrlA, kbHome}, {kbCtrlF, kbEnd}};
  for (const Case& c : cases) EXPECT_EQ(CtrlToArrow(c.ctrl), c.arrow);
  EXPECT_EQ(CtrlToArrow(kbEnter), kbEnter);
  EXPECT_EQ(CtrlToArrow(CharToKeyCode('e')), CharToKeyCode('e'));
}

TEST(KeysTest, TypedCharactersGetThePcKeyCodes) {
  struct Case {
    uint8_t ch;
    uint16_t code;
  };
  const Case cases[] = {{'\r', kbEnter}, {0x1B, kbEsc}, {'\t', kbTab}, {0x08, kbBack},
                        {' ', kbSpace},  {'y', 0x1579}, {'Y', 0x1559}, {'7', 0x0837},
                        {0x18, kbCtrlX}, {'.', 0x002E}};
  for (const Case& c : cases) EXPECT_EQ(CharToKeyCode(c.ch), c.code) << int(c.ch);
}
