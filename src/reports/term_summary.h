#pragma once

#include "data/class_host.h"

// The current term's percentage and letter of every student, then how many earned each letter.
bool PrintTermSummary(TClassHost& host);
