/*
 * Joins a term's number, its ordinal suffix and the kind of term into a name, and builds the title
 * around it.
 */
#include "grading/term_names.h"

std::string TermName(const TClassRecord& record, int16_t term) {
  std::string name = std::to_string(term);
  name += OrdinalSuffixes(term);
  name += ' ';
  name += TermKindNames(record.TermsPerYear);
  return name;
}

std::string GradeSheetTitle(const TClassRecord& record, int16_t term) {
  return record.ClassName.Str() + " (" + TermName(record, term) + ")";
}
