// A scratch folder, made the current directory while it lasts, holding the full class (40
// students, 60 assignments) as FULL.TY: the class the benchmarks that run the real program open.
#pragma once

#include <cstdio>

#include "fixtures/class_state.h"
#include "fixtures/full_class.h"
#include "support/scratch_dir.h"

class TFullClassFolder {
 public:
  // `bench` names the benchmark in the line that says the folder could not be made.
  explicit TFullClassFolder(const char* bench) {
    if (!folder_.Ready) {
      std::fprintf(stderr, "%s: no class folder\n", bench);
      return;
    }
    TOpenClass full;
    BuildFullClass(full);
    WriteFile("FULL.TY", RecordBytes(full.ClassRec));
  }
  bool Ready() const { return folder_.Ready; }

 private:
  TScratchDir folder_;
};
