#include "platform/file_faults.h"

namespace {

struct TArmedFault {
  TFileStep Step;
  int Error;
  int Times;
};

std::optional<TArmedFault> Armed;

}  // namespace

void ArmFileFault(TFileStep step, int error, int times) {
  Armed = TArmedFault{step, error, times};
}

void DisarmFileFaults() {
  Armed.reset();
}

std::optional<int> FileFaultAt(TFileStep step) {
  if (!Armed || Armed->Step != step) return std::nullopt;
  const int error = Armed->Error;
  if (--Armed->Times <= 0) Armed.reset();
  return error;
}
