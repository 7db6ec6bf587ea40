// A roster as a school system exports it, read into the names of the students it lists: in the
// code page and at most 20 characters, as the class record holds them, each with its line; or,
// for each line that cannot be a student, why not. The first line names the columns. A letter
// that the code page lacks is folded to its nearest letter, and blanks around a name go.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TRosterEncoding { Utf8, CodePage };

struct TRosterOptions {
  // UTF-8, with or without a byte-order mark, or the DOS code page.
  TRosterEncoding Encoding = TRosterEncoding::Utf8;
  // Comma, semicolon or tab; when none is given, the one the first line uses.
  std::optional<char> Delimiter;
  // The heading of the column that holds the names; when empty, the first that reads like one.
  std::string Column;
  // When both are given, the headings of the columns joined as "Last, First".
  std::string LastColumn;
  std::string FirstColumn;
  // Whether a name with a letter that the code page lacks is refused rather than folded to the
  // code page's nearest letter.
  bool Strict = false;
};

struct TRosterLine {
  TRosterLine() = default;
  // A problem, or a name just as the code page has it.
  TRosterLine(int line, std::string text) : Line(line), Text(std::move(text)) {}
  TRosterLine(int line, std::string text, std::string rosterText, bool folded)
      : Line(line), Text(std::move(text)), RosterText(std::move(rosterText)), Folded(folded) {}

  int Line = 0;
  std::string Text;
  // Of a name: the roster's own text of it, in UTF-8 with every control character as its
  // picture, and whether a letter of it was folded to go into the code page.
  std::string RosterText;
  bool Folded = false;
};

struct TRoster {
  std::vector<TRosterLine> Names;     // in the code page
  std::vector<TRosterLine> Problems;  // in UTF-8, to be shown as they are
};

TRoster ReadRoster(std::string_view bytes, const TRosterOptions& options);

// Whether text in the code page holds a byte below the blank, which no name in a class has.
bool HoldsControlCharacter(std::string_view codePageText);

// A name in the code page as a message shows it: quoted, in UTF-8, a control character as its
// picture, so that nothing of it acts on a terminal.
std::string ShownName(std::string_view codePageText);
// A name of the roster as a message shows it: its roster text quoted, or, when it has none, its
// text in the code page.
std::string ShownName(const TRosterLine& name);
// Text in UTF-8 that shows nothing that acts on a terminal, quoted; past its first 60
// characters it is cut, with "…", so that a line of megabytes is not echoed whole.
constexpr std::size_t MostQuotedCharacters = 60;
std::string Quoted(std::string_view shownUtf8);

// Whether a heading names a student's last name alone, "Last Name", "Surname", "Family name",
// "Last", or the first name alone, "First Name", "Given name", "First", "Forename", in any
// case, also with "Student" before it.
bool ReadsLikeALastName(std::string_view heading);
bool ReadsLikeAFirstName(std::string_view heading);

// Whether a heading names a student's whole name: "Name", "Student", "Student name", "Full
// name", "Pupil", or one with both a last and a first name in it, "Last, First". Not a heading
// of a first or last name alone, an ID, a number, an e-mail or a parent's name.
bool ReadsLikeAName(std::string_view heading);
