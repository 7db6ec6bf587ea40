#pragma once

#include <cstdint>

#include "data/class_host.h"
#include "data/class_record.h"

// Every student with regular assignments of the term that have no score, and those
// assignments with their points possible.
bool PrintMissingWork(TClassHost& host, const TClassRecord& record, int16_t term);
