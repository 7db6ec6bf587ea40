// The records of a CSV text, quoted as RFC 4180 quotes them, each with the line it starts on so
// that a message can point at it. Lines may end in CR LF, LF or a lone CR, as spreadsheets on
// different systems save them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TCsvRecord {
  int Line = 0;
  std::vector<std::string> Fields;
};

struct TCsvText {
  std::vector<TCsvRecord> Records;
  // The line of an opening quote that the text never closes, 0 when every quote is closed; the
  // rest of the text is then the last field.
  int UnclosedQuoteLine = 0;
};

// The delimiter the first line uses: whichever of comma, semicolon and tab stands there most
// often outside quotes, the earlier of them on a tie; none when it has none of them, a text of
// one column.
std::optional<char> DetectDelimiter(std::string_view text);

// A quote inside an unquoted field, or after a closing quote, is kept as a character of the
// field, as spreadsheets read it.
TCsvText ReadCsv(std::string_view text, std::optional<char> delimiter);
