/*
 * Hands rosters to ReadRoster as literal bytes and compares the two lists it returns, names and
 * problems, as pairs of line number and text. The cases follow a roster through the reader: which
 * encoding it is in, which column holds the names, then line by line whether a name can stand in a
 * class file. ReadsLikeAName is also tested alone, since it decides the column when the options
 * name none.
 */
#include "tools/roster/roster_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each line's number and text, names in the code page, problems in UTF-8.
using TLines = std::vector<std::pair<int, std::string>>;

TLines LinesOf(const std::vector<TRosterLine>& lines) {
  TLines got;
  for (const TRosterLine& line : lines) got.emplace_back(line.Line, line.Text);
  return got;
}

TEST(RosterFile, HeadingsThatReadLikeAName) {
  for (const char* heading :
       {"Name", "NAME", "Student", "Student name", " Full Name ", "Pupil", "Student's name",
        "Last, First", "Name (Last, First)", "Surname, Forename", "Family name, given name"}) {
    EXPECT_TRUE(ReadsLikeAName(heading)) << heading;
  }
  // A heading for half a name must fail here, or that column alone would be taken for whole names.
  for (const char* heading : {"Last Name", "First Name", "Surname", "Student ID", "Student No.",
                              "Student number", "E-mail", "Student Email", "Parent name",
                              "Username", "Middle name", "Grade", "ID", "", "Class"}) {
    EXPECT_FALSE(ReadsLikeAName(heading)) << heading;
  }
}

// A roster as a school system exports it in Europe: UTF-8 with a byte-order mark, semicolons,
// the last and first names in columns of their own.
TEST(RosterFile, LastAndFirstNamesJoined) {
  TRosterOptions options;
  // The option differs from its heading in case and the next one by a leading blank; both must
  // still match.
  options.LastColumn = "nachname";
  options.FirstColumn = " Vorname";
  const TRoster roster = ReadRoster(
      "\xEF\xBB\xBFID;Nachname;Vorname;Klasse\r\n"
      "17;Müller;Zoë;7b\r\n"
      "18;\"Ohle, Jr.\";Ben;7b\r\n"
      "19;Lee;;7b\r\n"
      "20;;Ann;7b\r\n",
      options);
  // Names come out in the code page, where \x81 is ü and \x89 is ë. A missing first name leaves
  // the last name without a comma, while a missing last name makes the line a problem.
  EXPECT_EQ(LinesOf(roster.Names),
            (TLines{{2, "M\x81ller, Zo\x89"}, {3, "Ohle, Jr., Ben"}, {4, "Lee"}}));
  EXPECT_EQ(LinesOf(roster.Problems), (TLines{{5, "has no last name"}}));
}

TEST(RosterFile, TheNameColumnChosenOrFound) {
  struct Case {
    const char* What;
    const char* Column;
    const char* Bytes;
    TLines Names;
    TLines Problems;
  };
  const Case cases[] = {
      {"the first that reads like a name",
       "",
       "ID,Student ID,Student,Name\n1,9,Lee,X\n",
       {{2, "Lee"}},
       {}},
      {"by its heading in any case", "name", "ID,Student,NAME\n1,Lee,X\n", {{2, "X"}}, {}},
      {"one column, commas in its names", "", "Name\nLee, Ann\n", {{2, "Lee, Ann"}}, {}},
      {"none reads like a name",
       "",
       "ID,Surname\n1,Lee\n",
       {},
       {{1,
         "no column reads like a name (the headings are \"ID\", \"Surname\"); choose one "
         "with --column, or two with --last and --first"}}},
      {"no such heading",
       "Pupil",
       "ID;Name\n1;Lee\n",
       {},
       {{1, "no column is headed \"Pupil\"; the headings are \"ID\", \"Name\""}}},
      {"an empty roster",
       "",
       "",
       {},
       {{1, "the roster is empty; its first line names the columns"}}},
      {"UTF-16",
       "",
       "\xFF\xFEN\0a\0",
       {},
       {{1, "the roster is UTF-16 text; save it as CSV in UTF-8"}}},
  };
  for (const Case& c : cases) {
    TRosterOptions options;
    options.Column = c.Column;
    // Bytes is a C string, so the UTF-16 case ends at its first NUL: the reader gets FF FE and
    // "N", and must tell the encoding from the mark.
    const TRoster roster = ReadRoster(c.Bytes, options);
    EXPECT_EQ(LinesOf(roster.Names), c.Names) << c.What;
    EXPECT_EQ(LinesOf(roster.Problems), c.Problems) << c.What;
  }
}

// Every line that cannot be a student is named with the reason; the others are read.
TEST(RosterFile, LinesThatCannotBeAStudent) {
  const TRoster roster = ReadRoster(
      "Name;Note\n"
      "  Twenty Characters, A  ;\n"  // 2: blanks around a name go
      "Twenty-One Chars, Bob;\n"     // 3
      ";;\n"                         // 4: a blank line is passed over
      ";absent\n"                    // 5
      "Nguyễn, An;\n"                // 6
      "Caf\xE9;\n"                   // 7: Latin-1, not UTF-8
      "\"Two\nLines\";\n"            // 8
      "\"Ünal, Ömer\";\n"            // 10
      "Smith \x1B[2J;\n",            // 11
      TRosterOptions{});
  EXPECT_EQ(LinesOf(roster.Names), (TLines{{2, "Twenty Characters, A"}, {10, "\x9Anal, \x99mer"}}));
  EXPECT_EQ(LinesOf(roster.Problems),
            (TLines{{3, "\"Twenty-One Chars, Bob\" has 21 characters; a name has at most 20"},
                    {5, "has no name"},
                    {6, "\"Nguy?n, An\" has a letter, U+1EC5, that the DOS code page lacks"},
                    {7, "is not UTF-8 text; a roster in the DOS code page needs --encoding cp437"},
                    {8, "\"Two◙Lines\" holds a control character"},
                    {11, "\"Smith ←[2J\" holds a control character"}}));
}

TEST(RosterFile, ARosterInTheDosCodePage) {
  TRosterOptions options;
  options.Encoding = TRosterEncoding::CodePage;
  // The option is UTF-8 though the roster is not, so the two must be brought to one encoding
  // before they are compared.
  options.Column = "Schüler";
  const TRoster roster = ReadRoster("Nr\tSch\x81ler\r\n1\tM\x81ller, Zo\x89\r\n", options);
  EXPECT_EQ(LinesOf(roster.Names), (TLines{{2, "M\x81ller, Zo\x89"}}));
  EXPECT_TRUE(roster.Problems.empty());
  // With a comma forced, the tab no longer splits the line: both headings become one, with the tab
  // shown as ○.
  options.Delimiter = ',';
  EXPECT_EQ(LinesOf(ReadRoster("Nr\tSch\x81ler\r\n", options).Problems),
            (TLines{{1, "no column is headed \"Schüler\"; the headings are \"Nr○Schüler\""}}));
}

TEST(RosterFile, AQuoteNeverClosed) {
  const TRoster roster = ReadRoster("Name\nLee\n\"Abel\n", TRosterOptions{});
  EXPECT_EQ(LinesOf(roster.Names), (TLines{{2, "Lee"}}));
  EXPECT_EQ(LinesOf(roster.Problems), (TLines{{3, "\"Abel◙\" holds a control character"},
                                              {3, "a quote opened on this line is never closed"}}));
}

}  // namespace
