#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/class_record.h"

// The term's percentage and letter of every student, then how many earned each letter.
bool PrintTermSummary(TClassHost& host, const TClassRecord& record, int16_t term);
