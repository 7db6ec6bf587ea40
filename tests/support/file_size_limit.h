// Runs a step in a child process whose files cannot grow past a limit, the portable way to get
// a full disk without mounting one: writes past it stop short, and SIGXFSZ is ignored so that
// they fail with EFBIG instead of killing the child. Works for root and other users alike.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include "support/child_process.h"

// Returns what `step` returned in the child (0..255), or -1 when the child did not end normally.
template <typename TStep>
int RunWithFileSizeLimit(rlim_t limit, TStep step) {
  return RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit cap = {limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0) return 255;
    return step();
  });
}
