#include "grading/term_names.h"

#include "data/class_record.h"

std::string TermName(int16_t term) {
  std::string name = std::to_string(term);
  name += OrdinalSuffixes(term);
  name += ' ';
  name += TermKindNames(ClassRec.TermsPerYear);
  return name;
}

std::string GradeSheetTitle() {
  return ClassRec.ClassName.Str() + " (" + TermName(CurrentTerm) + ")";
}
