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
  options.LastColumn = "nachname";
  options.FirstColumn = " Vorname";
  const TRoster roster = ReadRoster(
      "\xEF\xBB\xBFID;Nachname;Vorname;Klasse\r\n"
      "17;Müller;Zoë;7b\r\n"
      "18;\"Ohle, Jr.\";Ben;7b\r\n"
      "19;Lee;;7b\r\n"
      "20;;Ann;7b\r\n",
      options);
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
      "Иванов, Иван;\n"              // 6: a letter of another script
      "Caf\xE9;\n"                   // 7: Latin-1, not UTF-8
      "\"Two\nLines\";\n"            // 8
      "\"Ünal, Ömer\";\n"            // 10
      "Smith \x1B[2J;\n",            // 11
      TRosterOptions{});
  EXPECT_EQ(LinesOf(roster.Names), (TLines{{2, "Twenty Characters, A"}, {10, "\x9Anal, \x99mer"}}));
  EXPECT_EQ(LinesOf(roster.Problems),
            (TLines{{3, "\"Twenty-One Chars, Bob\" has 21 characters; a name has at most 20"},
                    {5, "has no name"},
                    {6, "\"Иванов, Иван\" has a letter, U+0418, that the DOS code page lacks"},
                    {7, "is not UTF-8 text; a roster in the DOS code page needs --encoding cp437"},
                    {8, "\"Two◙Lines\" holds a control character"},
                    {11, "\"Smith ←[2J\" holds a control character"}}));
}

// A letter the code page lacks is folded to its nearest, unless the roster is read strictly; the
// roster's own text of each name is kept for the messages, and the blanks around it go.
TEST(RosterFile, LettersTheCodePageLacksAreFolded) {
  const char* bytes =
      "Name\n"
      "\"Wiśniewski, Łukasz\"\n"
      " \xC2\xA0Ó Briain, Seán\xC2\xA0\n"
      "\"Jose\u0301, Ann\"\n";  // an é of two characters, which the code page has whole
  const TRoster folded = ReadRoster(bytes, TRosterOptions{});
  EXPECT_EQ(LinesOf(folded.Names),
            (TLines{{2, "Wisniewski, Lukasz"}, {3, "O Briain, Se\xA0n"}, {4, "Jos\x82, Ann"}}));
  EXPECT_TRUE(folded.Problems.empty());
  ASSERT_EQ(folded.Names.size(), 3u);
  const std::pair<std::string, bool> shown[] = {
      {"Wiśniewski, Łukasz", true}, {"Ó Briain, Seán", true}, {"Jose\u0301, Ann", false}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(folded.Names[i].RosterText, shown[i].first) << i;
    EXPECT_EQ(folded.Names[i].Folded, shown[i].second) << i;
  }

  TRosterOptions strict;
  strict.Strict = true;
  const TRoster refused = ReadRoster(bytes, strict);
  EXPECT_EQ(LinesOf(refused.Names), (TLines{{4, "Jos\x82, Ann"}}));
  EXPECT_EQ(
      LinesOf(refused.Problems),
      (TLines{{2, "\"Wiśniewski, Łukasz\" has a letter, U+015B, that the DOS code page lacks"},
              {3, "\"Ó Briain, Seán\" has a letter, U+00D3, that the DOS code page lacks"}}));
}

// Without a column of whole names, the usual pair of columns gives the last and the first
// names; a roster with only one of them is still not read.
TEST(RosterFile, TheUsualColumnsOfLastAndFirstNames) {
  struct Case {
    const char* Bytes;
    TLines Names;
  };
  const Case cases[] = {
      {"ID,Last Name,First Name\n1,Lee,Ann\n", {{2, "Lee, Ann"}}},
      {"Surname;Given name;Class\nLee;Ann;7b\n", {{2, "Lee, Ann"}}},
      {"first name,FAMILY NAME\nAnn,Lee\n", {{2, "Lee, Ann"}}},
      {"Last,First\nLee,Ann\n", {{2, "Lee, Ann"}}},
      {"Student Last Name,Student First Name,Parent First Name\nLee,Ann,Bo\n", {{2, "Lee, Ann"}}},
      {"Last Name,First Name,Student\nLee,Ann,\"Lee, A.\"\n", {{2, "Lee, A."}}},
      {"LastName,Forename\nLee,Ann\n", {{2, "Lee, Ann"}}},
  };
  for (const Case& c : cases) {
    const TRoster roster = ReadRoster(c.Bytes, TRosterOptions{});
    EXPECT_EQ(LinesOf(roster.Names), c.Names) << c.Bytes;
    EXPECT_TRUE(roster.Problems.empty()) << c.Bytes;
  }
  EXPECT_EQ(LinesOf(ReadRoster("ID,Last Name,Middle Name\n1,Lee,Bo\n", TRosterOptions{}).Problems),
            (TLines{{1,
                     "no column reads like a name (the headings are \"ID\", \"Last Name\", "
                     "\"Middle Name\"); choose one with --column, or two with --last and "
                     "--first"}}));
}

// A name is quoted up to its first 60 characters, letters rather than bytes, so that a line of
// megabytes is not echoed whole; a first line of many fields names its first 20.
TEST(RosterFile, LongNamesAndManyHeadingsAreCut) {
  std::string letters;
  for (int i = 0; i < 100; ++i) letters += "Ł";
  std::string sixtyLetters;
  for (int i = 0; i < 60; ++i) sixtyLetters += "Ł";
  const TRoster roster = ReadRoster(
      "Name\n" + std::string(100000, 'a') + "\n" + std::string(60, 'b') + "\n" + letters + "\n",
      TRosterOptions{});
  const std::string most = "; a name has at most 20";
  EXPECT_EQ(LinesOf(roster.Problems),
            (TLines{{2, "\"" + std::string(60, 'a') + "…\" has 100000 characters" + most},
                    {3, "\"" + std::string(60, 'b') + "\" has 60 characters" + most},
                    {4, "\"" + sixtyLetters + "…\" has 100 characters" + most}}));

  std::string headings = "H1";
  std::string listed = "\"H1\"";
  for (int h = 2; h <= 25; ++h) {
    headings += ",H" + std::to_string(h);
    if (h <= 20) listed += ", \"H" + std::to_string(h) + "\"";
  }
  EXPECT_EQ(LinesOf(ReadRoster(headings + "\n", TRosterOptions{}).Problems),
            (TLines{{1, "no column reads like a name (the headings are " + listed +
                            " and 5 more); choose one with --column, or two with --last and "
                            "--first"}}));
}

TEST(RosterFile, ARosterInTheDosCodePage) {
  TRosterOptions options;
  options.Encoding = TRosterEncoding::CodePage;
  options.Column = "Schüler";
  const TRoster roster = ReadRoster("Nr\tSch\x81ler\r\n1\tM\x81ller, Zo\x89\r\n", options);
  EXPECT_EQ(LinesOf(roster.Names), (TLines{{2, "M\x81ller, Zo\x89"}}));
  EXPECT_TRUE(roster.Problems.empty());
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
