// A teacher's keys and clicks as bytes, for the fuzz target of the whole program, its seeds and
// the key storm. An event is one byte that picks a key of the program's keyboard, or picks a
// mouse action and is followed by two bytes, the column and the row, taken within the 80 x 25
// screen. Any bytes are events; an action cut short at the end is dropped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/headless_terminal.h"
#include "ui/keys.h"

// Every key code the program's keyboard gives: the named keys, F1 to F10, Alt with a letter or
// a digit, Ctrl with a letter, every character from the blank to the tilde, and letters of the
// code page beyond ASCII.
inline const std::vector<uint16_t>& ProgramKeys() {
  static const std::vector<uint16_t> keys = [] {
    std::vector<uint16_t> k = {
        kbEnter,     kbEsc,     kbTab,      kbShiftTab, kbBack,     kbUp,  kbDown, kbLeft,
        kbRight,     kbHome,    kbEnd,      kbPgUp,     kbPgDn,     kbIns, kbDel,  kbCtrlLeft,
        kbCtrlRight, kbCtrlEnd, kbCtrlPgDn, kbCtrlHome, kbCtrlPgUp, kbF1,  kbF2,   kbF3,
        kbF4,        kbF5,      kbF6,       kbF7,       kbF8,       kbF9,  kbF10};
    for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
      k.push_back(GetAltCode(c));
    }
    for (uint8_t c = 1; c <= 26; ++c) k.push_back(CharToKeyCode(c));
    for (uint8_t c = ' '; c <= '~'; ++c) k.push_back(CharToKeyCode(c));
    for (const uint8_t c : {0x81, 0x82, 0x84, 0x94, 0xA4, 0xE1}) k.push_back(c);  // ü é ä ö ñ ß
    return k;
  }();
  return keys;
}

enum class TMouseAction : uint8_t { Click, DoubleClick, Press, Drag, Release, Hold, Count };

class TEventBytes {
 public:
  explicit TEventBytes(std::string_view bytes) : bytes_(bytes) {}

  // Puts the next event on the terminal's script; false when the bytes have run out.
  bool ScriptNext(THeadlessTerminal& term) {
    if (bytes_.empty()) return false;
    const auto pick = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    const std::vector<uint16_t>& keys = ProgramKeys();
    if (pick < keys.size()) {
      term.Key(keys[pick]);
      return true;
    }
    if (bytes_.size() < 2) {
      bytes_ = {};
      return false;
    }
    const TPoint at{static_cast<uint8_t>(bytes_[0]) % TScreen::LeastWidth,
                    static_cast<uint8_t>(bytes_[1]) % TScreen::LeastHeight};
    bytes_.remove_prefix(2);
    switch (static_cast<TMouseAction>((pick - keys.size()) %
                                      static_cast<size_t>(TMouseAction::Count))) {
      case TMouseAction::Click:
        term.Click(at);
        break;
      case TMouseAction::DoubleClick:
        term.DoubleClick(at);
        break;
      case TMouseAction::Press:
        term.MouseDown(at);
        break;
      case TMouseAction::Drag:
        term.MouseMove(at);
        break;
      case TMouseAction::Release:
        term.MouseUp(at);
        break;
      default:
        term.MouseAuto(at);
        break;
    }
    return true;
  }

  void ScriptAll(THeadlessTerminal& term) {
    while (ScriptNext(term)) {
    }
  }

 private:
  std::string_view bytes_;
};

// The bytes of events, for inputs written by hand: a key of the table, typed text, a mouse action.
inline std::string KeyEvent(uint16_t keyCode) {
  const std::vector<uint16_t>& keys = ProgramKeys();
  const auto found = std::find(keys.begin(), keys.end(), keyCode);
  return found == keys.end() ? "" : std::string(1, static_cast<char>(found - keys.begin()));
}

inline std::string TypedEvents(std::string_view text) {
  std::string events;
  for (const char c : text) events += KeyEvent(CharToKeyCode(static_cast<uint8_t>(c)));
  return events;
}

inline std::string MouseEvent(TMouseAction action, TPoint at) {
  return {static_cast<char>(ProgramKeys().size() + static_cast<size_t>(action)),
          static_cast<char>(at.x), static_cast<char>(at.y)};
}
