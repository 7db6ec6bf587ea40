// A teacher's keys for the screen tests, written as typed text and single keys in order, and
// put on the headless terminal's script as they stand.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "terminal/headless_terminal.h"
#include "ui/keys.h"

// One step of a key script: typed text, or else one key with its shift state.
struct TStep {
  std::string Text;
  uint16_t Key = kbNoKey;
  uint8_t Shift = 0;
};

inline TStep T(std::string text) {
  return {std::move(text)};
}
inline TStep K(uint16_t key, uint8_t shift = 0) {
  return {"", key, shift};
}

inline void PlayKeys(THeadlessTerminal& term, const std::vector<TStep>& script) {
  for (const TStep& step : script) {
    if (step.Text.empty()) {
      term.Key(step.Key, step.Shift);
    } else {
      term.Type(step.Text);
    }
  }
}
