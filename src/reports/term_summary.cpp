#include "reports/term_summary.h"

#include <array>

#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "reports/printer_channel.h"

namespace {

constexpr std::string_view Rule = "------------------------------";

// The letter groups A, B, C and D by the lowest of their three cutoffs; below them all is F.
constexpr std::array<int16_t, 4> MinusCutoffs = {10, 7, 4, 1};
constexpr std::string_view GroupLetters = "ABCDF";

// The lowest percentage a letter group takes: its minus cutoff, or when that letter is not
// given its plain one, else its plus one. A group without any of the three takes nobody.
int16_t Threshold(const TClassRecord& record, int16_t minusCutoff) {
  for (int16_t k = minusCutoff; k < minusCutoff + 3; ++k) {
    if (record.Cutoff(k) != NoCutoff) return record.Cutoff(k);
  }
  return NoCutoff;
}

std::size_t GroupOf(const TClassRecord& record, int16_t percent) {
  for (std::size_t g = 0; g < MinusCutoffs.size(); ++g) {
    const int16_t threshold = Threshold(record, MinusCutoffs[g]);
    if (threshold != NoCutoff && percent >= threshold) return g;
  }
  return MinusCutoffs.size();
}

void TermSummaryBody(const TClassRecord& record, int16_t term) {
  std::array<int16_t, GroupLetters.size()> counts{};
  PrintLine(TermName(record, term) + " grades");
  PrintLine("for " + record.ClassName.Str());
  PrintLine(Rule);
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    const int16_t percent = TermPercent(record, term, s);
    std::string line = PadDots(record.StudentName(s).View(), 22);
    if (percent != NoGrade) {
      line += Field(percent, 3) + "%  ";
      line += LetterGrade(record, percent);
      ++counts[GroupOf(record, percent)];
    }
    PrintLine(line);
  }
  PrintLine(Rule);
  for (std::size_t g = 0; g < counts.size(); ++g) {
    std::string line = Field(counts[g], 5) + " " + GroupLetters[g];
    if (counts[g] != 1) line += 's';
    PrintLine(line);
  }
}

}  // namespace

bool PrintTermSummary(TClassHost& host, const TClassRecord& record, int16_t term) {
  return PrintReport(host, [&] { TermSummaryBody(record, term); });
}
