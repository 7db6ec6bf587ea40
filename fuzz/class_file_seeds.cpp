// Writes the fuzzer's first class files into the folder named, through the program's own save:
// a new class, the printed examples' Biology, a trimester class with letters left out, and the
// largest class there is.
#include <iostream>
#include <string>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "fixtures/biology_class.h"
#include "fixtures/full_class.h"

namespace {

void BuildNewClass(TOpenClass& open) {
  TClassBuilder b(open, "New");
}

// Three trimesters by category weights, one letter group given only its plus and one none at
// all, students without scores and a bonus assignment: the paths a neat class never takes.
void BuildTrimesters(TOpenClass& open) {
  TClassBuilder b(open, "Art", 3);
  TClassRecord& record = open.ClassRec;
  record.GradingMethod = gmCategoryWeights;
  b.Category(1, "Projects", 70).Category(2, "Sketches", 30);
  record.Cutoff(1) = NoCutoff;  // no D-, D or D+
  record.Cutoff(2) = NoCutoff;
  record.Cutoff(3) = NoCutoff;
  record.Cutoff(4) = NoCutoff;  // C only as C and C+
  const int16_t cole = b.Student("Cole, Cy");
  b.Student("Dunn, Di");
  const int16_t edge = b.Student("Edge, Ed");
  for (int16_t t = 1; t <= 3; ++t) {
    const int16_t mural = b.Assignment(t, "Mural", 50, 1);
    const int16_t sketch = b.Assignment(t, "Sketchbook", 20, 2);
    const int16_t bonus = b.Assignment(t, "Gallery visit", 0, 2);
    b.Score(t, cole, mural, 44).Score(t, cole, sketch, 20).Score(t, cole, bonus, 5);
    b.Score(t, edge, sketch, 9);
  }
  open.CurrentTerm = 3;
}

struct TSeed {
  const char* FileName;
  void (*Build)(TOpenClass& open);
};

void BuildFull(TOpenClass& open) {
  BuildFullClass(open);
}

constexpr TSeed Seeds[] = {
    {"NEW.TY", BuildNewClass},
    {"BIOLOGY.TY", BuildBiology},
    {"ART.TY", BuildTrimesters},
    {"FULL.TY", BuildFull},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: class_file_seeds FOLDER\n";
    return 2;
  }
  TQuietHost host;
  for (const TSeed& seed : Seeds) {
    // Bytes beyond the counts start as zeros, so that no seed carries another's leftovers.
    TOpenClass open;
    seed.Build(open);
    open.ClassFileName = std::string(argv[1]) + "/" + seed.FileName;
    open.ClassOpen = true;
    open.ClassChanged = true;
    if (!SaveClass(host, open).Done()) {
      std::cerr << "class_file_seeds: cannot write " << open.ClassFileName << '\n';
      return 1;
    }
  }
  return 0;
}
