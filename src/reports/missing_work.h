#pragma once

#include "data/class_host.h"

// Every student with regular assignments of the current term that have no score, and those
// assignments with their points possible.
bool PrintMissingWork(TClassHost& host);
