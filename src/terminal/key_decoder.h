// Turns the bytes a terminal sends into the framework's key and mouse events. It holds no
// terminal: bytes come in one at a time, and the pause that follows a lone Esc is reported by
// the caller, so every sequence can be tested without a tty.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"

// A sequence that the terminal's own description names for a key.
struct TKeySequence {
  std::string Bytes;
  uint16_t KeyCode = 0;
};

class TKeyDecoder {
 public:
  TKeyDecoder() = default;
  // `known` takes precedence over the sequences that common terminals send.
  explicit TKeyDecoder(std::vector<TKeySequence> known);

  void Add(uint8_t byte);
  // No byte followed for a while: what is held back is taken as it stands (Esc alone, Alt-O).
  void Timeout();
  // Whether bytes are held back waiting for the rest of a sequence.
  bool Waiting() const { return !held_.empty(); }

  // Takes the oldest decoded event; false when there is none.
  bool Next(TEvent& event);
  // Takes the number of typed characters refused since the last call: ones the code page has no
  // letter for, not even a nearest one (a letter it lacks comes as a Folded key of its nearest),
  // the pictures of its control bytes, and bytes that are not UTF-8.
  int TakeRefused();
  // Whether the terminal has answered the query of the progressive keyboard protocol since the
  // last call; a terminal without the protocol never does.
  bool TakeKeyboardProtocolAnswer();

 private:
  enum class TParse { Incomplete, Done, Broken };

  void AddPlain(uint8_t byte);
  void AddUtf8(uint8_t byte);
  void Resolve();
  TParse ParseEscape();
  TParse ParseCsi();
  TParse ParseSs3();
  TParse ParseSgrMouse();
  TParse ParseX10Mouse();
  bool KnownMatch(std::string_view seen, bool& longerExists, uint16_t& keyCode) const;
  void EmitKey(uint16_t keyCode, uint8_t shiftState = 0);
  void EmitMouse(int code, int x, int y, bool release);

  std::vector<TKeySequence> known_;
  std::string held_;  // an escape sequence or a UTF-8 character so far
  int utf8Length_ = 0;
  std::deque<TEvent> events_;
  int refused_ = 0;
  bool keyboardProtocolAnswered_ = false;
};
