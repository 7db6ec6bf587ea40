// A teacher's keys for the screen tests, written as typed text and single keys in order, and
// put on the headless terminal's script as they stand.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "terminal/headless_terminal.h"
#include "ui/keys.h"

// One step of a key script: typed text, bytes as a terminal sends them, or else one key with its
// shift state.
struct TStep {
  std::string Text;
  uint16_t Key = kbNoKey;
  uint8_t Shift = 0;
  bool TerminalBytes = false;  // Text goes through the real terminal's key decoder
};

inline TStep T(std::string text) {
  return {std::move(text)};
}
inline TStep K(uint16_t key, uint8_t shift = 0) {
  return {"", key, shift};
}
// UTF-8 text as a terminal sends it: "Wiśniewski" comes with ś folded to s.
inline TStep Sent(std::string bytes) {
  return {std::move(bytes), kbNoKey, 0, true};
}

inline void PlayKeys(THeadlessTerminal& term, const std::vector<TStep>& script) {
  for (const TStep& step : script) {
    if (step.TerminalBytes) {
      term.Send(step.Text);
    } else if (step.Text.empty()) {
      term.Key(step.Key, step.Shift);
    } else {
      term.Type(step.Text);
    }
  }
}
