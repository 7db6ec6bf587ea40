/*
 * Holds the default cutoffs and the display words for grades and terms, and resets a record to a
 * new class using those same cutoffs.
 */
#include "data/class_record.h"

const std::array<int16_t, NumCutoffs> DefaultCutoffs = {60, 63, 67, 70, 73, 77,
                                                        80, 83, 87, 90, 93, 97};

std::string_view LetterGradeNames(int index) {
  static constexpr std::string_view Names[] = {"--", "F ", "D-", "D ", "D+", "C-", "C ",
                                               "C+", "B-", "B ", "B+", "A-", "A ", "A+"};
  // Index -1 reads Names[0] and 12 reads Names[13], the last entry; an index outside that range
  // shows as no grade.
  if (index < -1 || index > NumCutoffs) return Names[0];
  return Names[index + 1];
}

std::string_view OrdinalSuffixes(int term) {
  static constexpr std::string_view Suffixes[] = {"st", "nd", "rd", "th"};
  // Clamping keeps the lookup inside the table: term 0 gives "st" and term 9 gives "th".
  return Suffixes[std::clamp(term, 1, 4) - 1];
}

std::string_view TermKindNames(int termsPerYear) {
  return termsPerYear == 3 ? "Trimester" : "Quarter";
}

void ResetClassRecord(TClassRecord& record) {
  record.ClassName = "";
  record.TermsPerYear = 4;
  record.NumStudents = 0;
  record.GradingMethod = gmTotalPoints;
  for (int k = 1; k <= NumCutoffs; ++k) record.Cutoff(k) = DefaultCutoffs[k - 1];
  for (TCategoryRec& category : record.Categories) {
    category.Name = "";
    category.Weight = 0;
  }
  // Assignment entries, names and score cells beyond the counts are left as they are.
  for (TTermRecord& term : record.Terms) term.NumAssignments = 0;
}
