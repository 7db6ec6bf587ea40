// A seam for the tests of saving: one step of writing a file fails as a full, broken, read-only
// or over-quota disk would make it fail. Only tests arm it; unarmed, every step runs as it is.
#pragma once

#include <optional>

enum class TFileStep { Open, Write, Sync, Rename, SyncFolder };

// The next `times` runs of `step` fail with `error` instead of running. A Write armed with error
// 0 writes half of what it was given and stops there, as a disk that fills up without a word.
void ArmFileFault(TFileStep step, int error, int times = 1);
void DisarmFileFaults();

// For the file layer: the error the step must fail with now, if it is armed.
std::optional<int> FileFaultAt(TFileStep step);
