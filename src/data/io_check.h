#pragma once

#include "data/class_host.h"

// Takes the pending I/O result; when a step failed, clears the grade sheet's message line, shows
// the error box for the code, then tells the host what failed and why in words, and answers the
// code, and the caller stops. 0 when the step succeeded.
int CheckIOError(TClassHost& host);
