// The headless terminal that keeps every frame the program shows, for the benchmarks that set
// the bytes a real terminal got against the least a careful encoder needs for the same frames.
#pragma once

#include <vector>

#include "terminal/headless_terminal.h"
#include "ui/screen.h"

class TFrameRecorder : public THeadlessTerminal {
 public:
  explicit TFrameRecorder(TPoint size) : THeadlessTerminal(apColor, size) {}
  void Show(const TScreen& screen) override {
    THeadlessTerminal::Show(screen);
    frames.push_back(screen);
  }
  std::vector<TScreen> frames;
};
