#pragma once

#include <cstdint>

#include "ui/geometry.h"

// Event classes; a view's handler tests `what` against these masks.
inline constexpr uint16_t evNothing = 0x0000;
inline constexpr uint16_t evMouseDown = 0x0001;
inline constexpr uint16_t evMouseUp = 0x0002;
inline constexpr uint16_t evMouseMove = 0x0004;
inline constexpr uint16_t evMouseAuto = 0x0008;
inline constexpr uint16_t evKeyDown = 0x0010;
inline constexpr uint16_t evCommand = 0x0100;
inline constexpr uint16_t evBroadcast = 0x0200;

inline constexpr uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto;
inline constexpr uint16_t evKeyboard = evKeyDown;
inline constexpr uint16_t evMessage = evCommand | evBroadcast;

inline constexpr uint8_t mbLeftButton = 0x01;
inline constexpr uint8_t mbRightButton = 0x02;

struct TMouseEvent {
  TPoint Where;  // screen coordinates; views convert with MakeLocal
  uint8_t Buttons = 0;
  bool DoubleClick = false;
};

struct TKeyEvent {
  uint16_t KeyCode = 0;
  uint8_t ShiftState = 0;
  // Typed as a character the code page lacks: the key is that of its nearest letter, which only
  // a view that takes such letters accepts (ofFoldedLetters).
  bool Folded = false;

  uint8_t CharCode() const { return KeyCode & 0xFF; }
};

struct TMessageEvent {
  uint16_t Command = 0;
  void* InfoPtr = nullptr;
};

// One event; only the part that belongs to `what` is meaningful.
struct TEvent {
  uint16_t What = evNothing;
  TMouseEvent Mouse;
  TKeyEvent KeyDown;
  TMessageEvent Message;

  static TEvent MakeKey(uint16_t keyCode, uint8_t shiftState = 0);
  // The key of the nearest letter to a typed character the code page lacks.
  static TEvent MakeFoldedKey(uint16_t keyCode);
  static TEvent MakeMouse(uint16_t what, TPoint where, uint8_t buttons = mbLeftButton,
                          bool doubleClick = false);
  static TEvent MakeCommand(uint16_t command, void* infoPtr = nullptr);
  static TEvent MakeBroadcast(uint16_t command, void* infoPtr = nullptr);
};
