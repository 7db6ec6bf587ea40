/*
 * Writes the statistics of one term into a string stream and compares the whole text, once as an
 * aligned table with LF line ends and once as CSV with CR LF. The tests start from the Biology
 * class and change its record before writing, so each expected text shows what that change does to
 * names, columns and blanks.
 */
#include "reports/term_statistics_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/biology_class.h"
#include "fixtures/class_test.h"
#include "text/code_page.h"

namespace {

class TermStatisticsReport : public ClassTest {};

std::string Table(const TClassRecord& record, int16_t term) {
  std::ostringstream out;
  // A failed write is reported without ending the test, so the comparison that follows still shows
  // how far the text got.
  EXPECT_TRUE(WriteTermStatistics(record, term, out));
  return out.str();
}

std::string Csv(const TClassRecord& record, int16_t term) {
  std::ostringstream out;
  EXPECT_TRUE(WriteTermStatisticsCsv(record, term, out));
  return out.str();
}

TEST_F(TermStatisticsReport, AlignedTableForATerminal) {
  BuildBiology(Open);
  // The record keeps names in the code page, while the table comes out in UTF-8. The two-byte "Ü"
  // must still count as one column, or the figures after it would shift.
  ClassRec.Term(2).Assignment(3).Name = Utf8ToCodePage("Übung 2");
  EXPECT_EQ(Table(ClassRec, 2),
            "Biology (2nd Quarter), 2 students\n"
            "\n"
            "Assignment            Points  Scores  Missing  Mean  Median  Low  High  Mean %\n"
            "Chapter 1 test           100       2        0  81.5    81.5   71    92   81.5%\n"
            "Worksheet 1               10       1        1  10.0    10.0   10    10  100.0%\n"
            "Übung 2                   10       2        0   9.5     9.5    9    10   95.0%\n"
            "Extra credit           bonus       1        0   3.0     3.0    3     3\n"
            "Term percentage                    2        0  81.0    81.0   67    95\n"
            "\n"
            "Grade     A+   A  A-  B+   B  B-  C+   C  C-  D+   D  D-   F  --\n"
            "Students   0   1   0   0   0   0   0   0   0   1   0   0   0   0\n");
}

TEST_F(TermStatisticsReport, CsvForASpreadsheet) {
  BuildBiology(Open);
  // The leading "=" gets an apostrophe in front, so that a spreadsheet takes the name as text and
  // not as a formula; the comma makes the field quoted.
  ClassRec.Term(2).Assignment(1).Name = "=Test, part 1";
  EXPECT_EQ(Csv(ClassRec, 2),
            "Assignment,Points,Scores,Missing,Mean,Median,Lowest,Highest,Mean Percent\r\n"
            "\"'=Test, part 1\",100,2,0,81.5,81.5,71,92,81.5\r\n"
            "Worksheet 1,10,1,1,10.0,10.0,10,10,100.0\r\n"
            "Worksheet 2,10,2,0,9.5,9.5,9,10,95.0\r\n"
            "Extra credit,0,1,0,3.0,3.0,3,3,\r\n"
            "Term percentage,,2,0,81.0,81.0,67,95,\r\n"
            "\r\n"
            "Grade,Students\r\n"
            "A+,0\r\nA,1\r\nA-,0\r\nB+,0\r\nB,0\r\nB-,0\r\nC+,0\r\nC,0\r\nC-,0\r\nD+,1\r\n"
            "D,0\r\nD-,0\r\nF,0\r\nNo grade,0\r\n");
}

// A letter the cutoffs do not give is left out; a term without scores leaves its figures blank.
TEST_F(TermStatisticsReport, LettersNotGivenAndTermsWithoutScores) {
  BuildBiology(Open);
  // This leaves cutoffs 2, 5, 8 and 11, the plain D, C, B and A. F and "no grade" have no cutoff
  // and keep their columns.
  for (int k : {1, 3, 4, 6, 7, 9, 10, 12}) ClassRec.Cutoff(k) = NoCutoff;
  TClassBuilder(ClassRec).Assignment(1, "Quiz", 10, 1);
  EXPECT_EQ(Table(ClassRec, 1),
            "Biology (1st Quarter), 2 students\n"
            "\n"
            "Assignment            Points  Scores  Missing  Mean  Median  Low  High  Mean %\n"
            "Quiz                      10       0        2\n"
            "Term percentage                    2        0   0.0     0.0    0     0\n"
            "\n"
            "Grade      A   B   C   D   F  --\n"
            "Students   0   0   0   0   2   0\n");
  // Blank figures keep their commas, so the Quiz row still has the nine fields of the heading.
  // Both students owe the quiz, which gives them 0% and an F.
  EXPECT_EQ(Csv(ClassRec, 1),
            "Assignment,Points,Scores,Missing,Mean,Median,Lowest,Highest,Mean Percent\r\n"
            "Quiz,10,0,2,,,,,\r\n"
            "Term percentage,,2,0,0.0,0.0,0,0,\r\n"
            "\r\n"
            "Grade,Students\r\n"
            "A,0\r\nB,0\r\nC,0\r\nD,0\r\nF,2\r\nNo grade,0\r\n");
}

}  // namespace
