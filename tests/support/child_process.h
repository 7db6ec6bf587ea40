// Runs a step in a child process, for tests whose step changes what a process is (its user, its
// mount table, its limits) and must leave the test process as it was.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

// Returns what `step` returned in the child (0..255), or -1 when the child did not end normally.
template <typename TStep>
int RunInChild(TStep step) {
  const pid_t child = fork();
  if (child == 0) _exit(step());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
