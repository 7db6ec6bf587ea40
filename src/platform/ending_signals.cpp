#include "platform/ending_signals.h"

#include <pthread.h>

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : EndingSignals) sigaddset(&set, signal);
  return set;
}

TEndingSignalsBlock::TEndingSignalsBlock() {
  const sigset_t ending = EndingSignalSet();
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

TEndingSignalsBlock::~TEndingSignalsBlock() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
