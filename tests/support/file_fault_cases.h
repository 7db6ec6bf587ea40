// Every way a step of writing a file can fail, for the tests that arm the file layer's faults:
// each step failing as a full, broken, read-only or over-quota disk makes it fail, and a write
// cut short without an error, with the I/O code the program must report for each.
#pragma once

#include <cerrno>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/io_result.h"
#include "support/file_faults.h"

struct TFaultCase {
  TFileStep Step;
  int Error;  // 0: the write stops halfway without one
  int Code;
};

// A new file has no rename; one that replaces another has.
inline std::vector<TFaultCase> WritingFaults(bool replacing) {
  std::vector<TFaultCase> cases;
  for (const TFileStep step : {TFileStep::Open, TFileStep::Write, TFileStep::Sync,
                               TFileStep::Rename, TFileStep::SyncFolder}) {
    if (step == TFileStep::Rename && !replacing) continue;
    for (const auto& [error, code] :
         {std::pair(ENOSPC, ioDiskWriteError), std::pair(EIO, ioWriteFault),
          std::pair(EROFS, ioWriteProtected), std::pair(EDQUOT, ioDiskWriteError)}) {
      cases.push_back({step, error, code});
    }
  }
  cases.push_back({TFileStep::Write, 0, ioDiskWriteError});
  return cases;
}

// The step and the fault as one word, such as "RenameReadOnly" or "WriteCutShort".
inline std::string FaultName(const TFaultCase& c) {
  constexpr const char* Steps[] = {"Open", "Write", "Sync", "Rename", "FolderSync"};
  std::string name = Steps[static_cast<int>(c.Step)];
  switch (c.Error) {
    case 0:
      return name + "CutShort";
    case ENOSPC:
      return name + "Full";
    case EIO:
      return name + "Broken";
    case EROFS:
      return name + "ReadOnly";
    case EDQUOT:
      return name + "OverQuota";
    default:
      return name + "Errno" + std::to_string(c.Error);
  }
}

// For the test's name in a failure message.
inline void PrintTo(const TFaultCase& c, std::ostream* os) {
  *os << FaultName(c);
}
