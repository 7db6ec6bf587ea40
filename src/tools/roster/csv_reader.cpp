/*
 * Splits CSV text into records in one forward pass, counting lines as it goes. The delimiter is
 * guessed from the first line alone, and ReadCsv works without one, giving each record a single
 * field. Odd quoting stops nothing: an unclosed quote is reported by its line and the text is
 * still returned.
 */
#include "tools/roster/csv_reader.h"

#include <array>

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Moves past one line end, CR LF counting as one.
void SkipLineEnd(std::string_view text, std::size_t& pos) {
  // The caller must have pos on a line end inside the text, since text[pos] is read unchecked.
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
  ++pos;
}

}  // namespace

std::optional<char> DetectDelimiter(std::string_view text) {
  constexpr std::array<char, 3> Candidates = {',', ';', '\t'};
  std::array<int, Candidates.size()> counts{};
  bool quoted = false;
  for (std::size_t pos = 0; pos < text.size() && (quoted || !IsLineEnd(text[pos])); ++pos) {
    // A doubled quote flips this twice, so what follows it still counts as quoted.
    if (text[pos] == '"') quoted = !quoted;
    for (std::size_t i = 0; i < Candidates.size(); ++i) {
      if (!quoted && text[pos] == Candidates[i]) ++counts[i];
    }
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < Candidates.size(); ++i) {
    if (counts[i] > counts[best]) best = i;
  }
  if (counts[best] == 0) return std::nullopt;
  return Candidates[best];
}

TCsvText ReadCsv(std::string_view text, std::optional<char> delimiter) {
  TCsvText csv;
  int line = 1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    TCsvRecord& record = csv.Records.emplace_back();
    record.Line = line;
    std::string field;
    bool fieldStart = true;
    while (pos < text.size() && !IsLineEnd(text[pos])) {
      const char c = text[pos];
      if (fieldStart && c == '"') {
        const int quoteLine = line;
        ++pos;
        bool closed = false;
        while (pos < text.size() && !closed) {
          if (text[pos] == '"') {
            // A doubled quote is one quote of the text; a single one closes the field.
            closed = pos + 1 >= text.size() || text[pos + 1] != '"';
            if (!closed) field += '"';
            pos += closed ? 1 : 2;
          } else if (IsLineEnd(text[pos])) {
            const std::size_t end = pos;
            SkipLineEnd(text, pos);
            // The line end stays in the field as written. Counting it keeps later records' line
            // numbers right, while this record keeps the line it began on.
            field.append(text.substr(end, pos - end));
            ++line;
          } else {
            field += text[pos++];
          }
        }
        if (!closed) csv.UnclosedQuoteLine = quoteLine;
        fieldStart = false;
      } else if (delimiter && c == *delimiter) {
        record.Fields.push_back(std::move(field));
        field.clear();
        fieldStart = true;
        ++pos;
      } else {
        field += c;
        fieldStart = false;
        ++pos;
      }
    }
    // No delimiter follows the last field, so it is stored here: "a," gives two fields, an empty
    // line one empty field.
    record.Fields.push_back(std::move(field));
    if (pos < text.size()) {
      SkipLineEnd(text, pos);
      ++line;
    }
  }
  return csv;
}
