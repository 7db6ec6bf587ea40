// The signals that end the program and that it answers on its way out (the terminal given back, a
// print job ended with it): a hang-up, an interrupt, a quit and a request to terminate.
#pragma once

#include <signal.h>

#include <array>

inline constexpr std::array<int, 4> EndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The ending signals as a set, for a mask or a handler's mask.
sigset_t EndingSignalSet();

// Holds the ending signals back while it lives, for a step that must not be cut in two; a signal
// that comes meanwhile is taken as soon as it ends. The mask before it comes back as it was.
class TEndingSignalsBlock {
 public:
  TEndingSignalsBlock();
  ~TEndingSignalsBlock();
  TEndingSignalsBlock(const TEndingSignalsBlock&) = delete;
  TEndingSignalsBlock& operator=(const TEndingSignalsBlock&) = delete;

 private:
  sigset_t previous_;
};
