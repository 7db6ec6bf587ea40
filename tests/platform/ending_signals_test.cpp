#include "platform/ending_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace {

bool Blocked(int signal) {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

// A signal that was held back before the block stays held back after it; the others come back.
TEST(EndingSignalsBlock, HoldsEveryEndingSignalAndGivesBackTheMaskItFound) {
  sigset_t alreadyHeld;
  sigemptyset(&alreadyHeld);
  sigaddset(&alreadyHeld, SIGTERM);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &alreadyHeld, &before);
  {
    const TEndingSignalsBlock block;
    for (const int signal : EndingSignals) EXPECT_TRUE(Blocked(signal)) << signal;
    EXPECT_FALSE(Blocked(SIGWINCH)) << "only the ending signals wait";
  }
  EXPECT_TRUE(Blocked(SIGTERM));
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT}) EXPECT_FALSE(Blocked(signal)) << signal;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
