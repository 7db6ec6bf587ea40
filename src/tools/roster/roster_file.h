// A roster as a school system exports it, read into the names of the students it lists: in the
// code page and at most 20 characters, as the class record holds them, each with its line; or,
// for each line that cannot be a student, why not. The first line names the columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
};

struct TRosterLine {
  int Line = 0;
  std::string Text;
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

// Whether a heading names a student's whole name: "Name", "Student", "Student name", "Full
// name", "Pupil", or one with both a last and a first name in it, "Last, First". Not a heading
// of a first or last name alone, an ID, a number, an e-mail or a parent's name.
bool ReadsLikeAName(std::string_view heading);
