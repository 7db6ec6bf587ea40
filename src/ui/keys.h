#pragma once

#include <cstdint>

// PC BIOS key codes: scan code in the high byte, character in the low byte. A key event carries
// the whole code, so a filter can look at the character alone.
inline constexpr uint16_t kbNoKey = 0x0000;
inline constexpr uint16_t kbEnter = 0x1C0D;
inline constexpr uint16_t kbEsc = 0x011B;
inline constexpr uint16_t kbTab = 0x0F09;
inline constexpr uint16_t kbShiftTab = 0x0F00;
inline constexpr uint16_t kbBack = 0x0E08;
inline constexpr uint16_t kbSpace = 0x3920;
inline constexpr uint16_t kbUp = 0x4800;
inline constexpr uint16_t kbDown = 0x5000;
inline constexpr uint16_t kbLeft = 0x4B00;
inline constexpr uint16_t kbRight = 0x4D00;
inline constexpr uint16_t kbHome = 0x4700;
inline constexpr uint16_t kbEnd = 0x4F00;
inline constexpr uint16_t kbPgUp = 0x4900;
inline constexpr uint16_t kbPgDn = 0x5100;
inline constexpr uint16_t kbIns = 0x5200;
inline constexpr uint16_t kbDel = 0x5300;
inline constexpr uint16_t kbCtrlLeft = 0x7300;
inline constexpr uint16_t kbCtrlRight = 0x7400;
inline constexpr uint16_t kbCtrlEnd = 0x7500;
inline constexpr uint16_t kbCtrlPgDn = 0x7600;
inline constexpr uint16_t kbCtrlHome = 0x7700;
inline constexpr uint16_t kbCtrlPgUp = 0x8400;

inline constexpr uint16_t kbF1 = 0x3B00;
inline constexpr uint16_t kbF2 = 0x3C00;
inline constexpr uint16_t kbF3 = 0x3D00;
inline constexpr uint16_t kbF4 = 0x3E00;
inline constexpr uint16_t kbF5 = 0x3F00;
inline constexpr uint16_t kbF6 = 0x4000;
inline constexpr uint16_t kbF7 = 0x4100;
inline constexpr uint16_t kbF8 = 0x4200;
inline constexpr uint16_t kbF9 = 0x4300;
inline constexpr uint16_t kbF10 = 0x4400;

inline constexpr uint16_t kbAltA = 0x1E00;
inline constexpr uint16_t kbAltB = 0x3000;
inline constexpr uint16_t kbAltC = 0x2E00;
inline constexpr uint16_t kbAltD = 0x2000;
inline constexpr uint16_t kbAltE = 0x1200;
inline constexpr uint16_t kbAltF = 0x2100;
inline constexpr uint16_t kbAltG = 0x2200;
inline constexpr uint16_t kbAltH = 0x2300;
inline constexpr uint16_t kbAltI = 0x1700;
inline constexpr uint16_t kbAltJ = 0x2400;
inline constexpr uint16_t kbAltK = 0x2500;
inline constexpr uint16_t kbAltL = 0x2600;
inline constexpr uint16_t kbAltM = 0x3200;
inline constexpr uint16_t kbAltN = 0x3100;
inline constexpr uint16_t kbAltO = 0x1800;
inline constexpr uint16_t kbAltP = 0x1900;
inline constexpr uint16_t kbAltQ = 0x1000;
inline constexpr uint16_t kbAltR = 0x1300;
inline constexpr uint16_t kbAltS = 0x1F00;
inline constexpr uint16_t kbAltT = 0x1400;
inline constexpr uint16_t kbAltU = 0x1600;
inline constexpr uint16_t kbAltV = 0x2F00;
inline constexpr uint16_t kbAltW = 0x1100;
inline constexpr uint16_t kbAltX = 0x2D00;
inline constexpr uint16_t kbAltY = 0x1500;
inline constexpr uint16_t kbAltZ = 0x2C00;
inline constexpr uint16_t kbAlt1 = 0x7800;
inline constexpr uint16_t kbAlt2 = 0x7900;
inline constexpr uint16_t kbAlt3 = 0x7A00;
inline constexpr uint16_t kbAlt4 = 0x7B00;
inline constexpr uint16_t kbAlt5 = 0x7C00;
inline constexpr uint16_t kbAlt6 = 0x7D00;
inline constexpr uint16_t kbAlt7 = 0x7E00;
inline constexpr uint16_t kbAlt8 = 0x7F00;
inline constexpr uint16_t kbAlt9 = 0x8000;
inline constexpr uint16_t kbAlt0 = 0x8100;

inline constexpr uint16_t kbCtrlA = 0x1E01;
inline constexpr uint16_t kbCtrlC = 0x2E03;
inline constexpr uint16_t kbCtrlD = 0x2004;
inline constexpr uint16_t kbCtrlE = 0x1205;
inline constexpr uint16_t kbCtrlF = 0x2106;
inline constexpr uint16_t kbCtrlR = 0x1312;
inline constexpr uint16_t kbCtrlS = 0x1F13;
inline constexpr uint16_t kbCtrlX = 0x2D18;
inline constexpr uint16_t kbCtrlY = 0x1519;
inline constexpr uint16_t kbCtrlZ = 0x2C1A;

// Shift state bits that travel with a key event.
inline constexpr uint8_t kbRightShift = 0x01;
inline constexpr uint8_t kbLeftShift = 0x02;
inline constexpr uint8_t kbCtrlShift = 0x04;
inline constexpr uint8_t kbAltShift = 0x08;

// The Alt key code of a letter (either case) or digit, 0 for any other character.
uint16_t GetAltCode(char ch);
// The upper-case letter or digit of an Alt key code, 0 when the code is no Alt-letter or digit.
char GetAltChar(uint16_t keyCode);
// The WordStar control keys as their cursor keys; any other code comes back unchanged.
uint16_t CtrlToArrow(uint16_t keyCode);
// The key code the PC keyboard gives for a typed character: its scan code joined to it where
// the key is a letter, digit, blank or control letter, else the character alone.
uint16_t CharToKeyCode(uint8_t ch);
