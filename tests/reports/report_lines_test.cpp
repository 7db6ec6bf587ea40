/*
 * Prints reports of small made-up classes to a file and compares their text line by line. Each
 * test fills a record through TClassBuilder, hands a report to PrintToFile and strips the fixed
 * head and tail with Body. A bare report function prints ClassRec for the current term, while a
 * lambda picks the record and term itself. The class must be complete before PrintToFile is
 * called, since the report runs inside that call.
 */
#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/missing_work.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"

namespace {

// The lines of a report between its three empty lines and its form feed line.
std::vector<std::string> Body(const std::string& bytes) {
  const std::string head = "\r\n\r\n\r\n";
  const std::string tail = "\f\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  std::vector<std::string> lines;
  const std::string body = bytes.substr(head.size(), bytes.size() - head.size() - tail.size());
  // Each line ends in its own CR LF, so an empty last line counts too: "a\r\n\r\n" gives "a" and
  // "", and the next start, 5, equals the size and ends the loop.
  for (std::size_t start = 0; start < body.size();) {
    const std::size_t end = body.find("\r\n", start);
    lines.push_back(body.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

using TLines = std::vector<std::string>;

class ReportLines : public ReportTest {};

// One student's Percent is graded with the listed cutoffs blanked, and Group is the letter whose
// count must then be 1.
struct TDistributionCase {
  const char* Name;
  std::vector<int16_t> BlankCutoffs;
  int16_t Percent;
  char Group;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in a failure
// instead of dumping its bytes.
void PrintTo(const TDistributionCase& c, std::ostream* out) {
  *out << c.Name;
}

class Distribution : public ReportTest, public ::testing::WithParamInterface<TDistributionCase> {};

TEST_P(Distribution, BlankCutoffsFallThrough) {
  const TDistributionCase& c = GetParam();
  TClassBuilder b(Open, "Class");
  for (int16_t k : c.BlankCutoffs) ClassRec.Cutoff(k) = NoCutoff;
  b.Score(1, b.Student("Student"), b.Assignment(1, "Test", 100, 1), c.Percent);
  const TLines lines = Body(PrintToFile(PrintTermSummary));
  // Three heading lines, the student and a rule come before the five counts, so the first count is
  // lines[5]. The check is fatal because the loop reads up to lines[9].
  ASSERT_EQ(lines.size(), 10u);
  for (std::size_t g = 0; g < 5; ++g) {
    const char letter = "ABCDF"[g];
    EXPECT_EQ(lines[5 + g], std::string(letter == c.Group ? "         1 " : "         0 ") +
                                letter + (letter == c.Group ? "" : "s"));
  }
}

// Cutoffs run from 1 for D- to 12 for A+, and a blank one passes the grade down to the next letter
// still given. With 10 blank, 91 is too low for an A and lands in B, while 93 is enough. F needs
// no cutoff, so it catches 69 once 1 to 3 are gone.
INSTANTIATE_TEST_SUITE_P(Table, Distribution,
                         ::testing::Values(TDistributionCase{"Defaults", {}, 90, 'A'},
                                           TDistributionCase{"DefaultsBelow", {}, 89, 'B'},
                                           TDistributionCase{"AMinusBlankUsesA", {10}, 91, 'B'},
                                           TDistributionCase{"AMinusBlankAtA", {10}, 93, 'A'},
                                           TDistributionCase{"OnlyAPlusLeft", {10, 11}, 96, 'B'},
                                           TDistributionCase{"NoAAtAll", {10, 11, 12}, 100, 'B'},
                                           TDistributionCase{"NoDAtAll", {1, 2, 3}, 69, 'F'},
                                           TDistributionCase{"Zero", {}, 0, 'F'}),
                         [](const auto& instance) { return instance.param.Name; });

TEST_F(ReportLines, TermSummaryStudentWithoutGradeIsCountedNowhere) {
  TClassBuilder b(Open, "Art");
  // Five points on an assignment worth 0 are a bonus with nothing to measure them against, so the
  // student gets no percentage and no letter.
  b.Score(1, b.Student("Doe, Jo"), b.Assignment(1, "Bonus", 0, 1), 5);
  EXPECT_EQ(
      Body(PrintToFile(PrintTermSummary)),
      (TLines{"     1st Quarter grades", "     for Art", "     ------------------------------",
              "     Doe, Jo...............", "     ------------------------------", "         0 As",
              "         0 Bs", "         0 Cs", "         0 Ds", "         0 Fs"}));
}

TEST_F(ReportLines, YearSummaryOfTrimesters) {
  TClassBuilder b(Open, "Chemistry", 3);
  const int16_t abel = b.Student("Abel, Ann");
  b.Student("Brook, Ben");
  b.Score(1, abel, b.Assignment(1, "Test", 100, 1), 93);
  b.Score(2, abel, b.Assignment(2, "Test", 100, 1), 87);
  // A hidden fourth block with grades shows nowhere.
  b.Score(4, abel, b.Assignment(4, "Test", 100, 1), 0);
  // Ann's final A- lies midway between her A and B+, so the empty third trimester is left out, not
  // taken as a zero. Ben has no scores, but he owes the assignments of the first two trimesters,
  // which makes those an F instead of "--".
  EXPECT_EQ(Body(PrintToFile(PrintYearSummary)),
            (TLines{"     Trimester grades for Chemistry",
                    "     ------------------------------------------",
                    "     Student                 T1  T2  T3   Final",
                    "     ------------------------------------------",
                    "     Abel, Ann.............  A   B+  --     A-",
                    "     Brook, Ben............  F   F   --     F ",
                    "     ------------------------------------------"}));
}

TEST_F(ReportLines, StudentGradesWithoutScoresOrRegularWork) {
  TClassBuilder b(Open, "Art", 3);
  b.Category(1, "Projects", 0).Category(2, "", 50);
  b.Student("Doe, Jo");
  b.Assignment(1, "Mural", 50, 1);
  b.Assignment(1, "Sketch", 20, 2);
  // The bonus line shows "0" because a score of 0 is entered here; the two assignments without a
  // score leave the place before the slash blank.
  b.Score(1, 1, b.Assignment(1, "Long assignment name", 0, 2), 0);
  EXPECT_EQ(
      Body(PrintToFile(PrintStudentGrades)),
      (TLines{
          "     1st Trimester student grades", "     for Art", "",
          "     Doe, Jo                1st Trimester", "     ------------------------------------",
          "     Mural.................    / 50", "     Sketch................    / 20",
          "     Long assignment name..   0 bonus", "     ------------------------------------",
          "     Projects...................   0%  F ", "     ------------------------------------",
          "     Overall grade                 0%  F ", "", ""}));
}

TEST_F(ReportLines, StudentGradesOfAnAllBonusTerm) {
  TClassBuilder b(Open, "Art");
  b.Category(1, "Extras", 10);
  b.Student("Doe, Jo");
  b.Score(1, 1, b.Assignment(1, "Poster", 0, 1), 12);
  b.Score(1, 1, b.Assignment(1, "Essay", 10, 2), 12);
  // Essay was worth 10 points when scored; at 0 it becomes a second bonus. The term then has no
  // points possible to divide by, so the category line and the overall grade both drop out.
  ClassRec.Term(1).Assignment(2).PointsPossible = 0;
  EXPECT_EQ(
      Body(PrintToFile(PrintStudentGrades)),
      (TLines{"     1st Quarter student grades", "     for Art", "",
              "     Doe, Jo                  1st Quarter",
              "     ------------------------------------", "     Poster................  12 bonus",
              "     Essay.................  12 bonus", "     ------------------------------------",
              "", ""}));
}

TEST_F(ReportLines, StudentGradesAboveFullMarks) {
  TClassBuilder b(Open, "Art");
  b.Category(1, "Labs", 0);
  b.Score(1, b.Student("Doe, Jo"), b.Assignment(1, "Lab", 10, 1), 12);
  const TLines lines = Body(PrintToFile(PrintStudentGrades));
  ASSERT_GE(lines.size(), 11u);
  // Percentages are not capped at 100: 12 of 10 is 120%, for the assignment and for its category
  // alike.
  EXPECT_EQ(lines[5], "     Lab...................  12/ 10  120%");
  EXPECT_EQ(lines[7], "     Labs....................... 120%  A+");
}

// The program-wide record holds another class on another term, which no line may show.
TEST_F(ReportLines, ReportsPrintTheClassAndTermTheyAreGiven) {
  BuildBiology(Open);
  TClassRecord record;
  TClassBuilder b(record, "Art", 3);
  const int16_t s = b.Student("Doe, Jo");
  b.Score(3, s, b.Assignment(3, "Mural", 50, 1), 40);
  // Sketch gets no score but its points still count: 40 of 60 is 66.6, cut to 66%, although Mural
  // alone is 80%.
  b.Assignment(3, "Sketch", 10, 1);
  // A lambda is needed to pass this record and term 3; a bare function would be given ClassRec and
  // CurrentTerm.
  EXPECT_EQ(
      Body(PrintToFile([&] { return PrintTermSummary(Host, record, 3); })),
      (TLines{"     3rd Trimester grades", "     for Art", "     ------------------------------",
              "     Doe, Jo............... 66%  D ", "     ------------------------------",
              "         0 As", "         0 Bs", "         0 Cs", "         1 D", "         0 Fs"}));
  EXPECT_EQ(Body(PrintToFile([&] { return PrintMissingWork(Host, record, 3); })),
            (TLines{"     3rd Trimester missing work", "     from Art", "", "     Doe, Jo",
                    "     -----------------------------", "     Sketch................ 10 pts",
                    "     -----------------------------", "", ""}));
  EXPECT_EQ(
      Body(PrintToFile([&] { return PrintStudentGrades(Host, record, 3); })),
      (TLines{"     3rd Trimester student grades", "     for Art", "",
              "     Doe, Jo                3rd Trimester",
              "     ------------------------------------",
              "     Mural.................  40/ 50   80%", "     Sketch................    / 10",
              "     ------------------------------------",
              "     Overall grade                66%  D ", "", ""}));
  EXPECT_EQ(
      Body(PrintToFile([&] { return PrintYearSummary(Host, record); })),
      (TLines{"     Trimester grades for Art", "     ------------------------------------------",
              "     Student                 T1  T2  T3   Final",
              "     ------------------------------------------",
              "     Doe, Jo...............  --  --  D      D ",
              "     ------------------------------------------"}));
}

TEST_F(ReportLines, MissingWorkWhenNothingIsMissing) {
  TClassBuilder b(Open, "Art");
  const int16_t s = b.Student("Doe, Jo");
  // A 0 is a score that was given, so Mural is not missing, and a bonus is owed by nobody. A
  // student who owes nothing is not named.
  b.Score(1, s, b.Assignment(1, "Mural", 50, 1), 0);
  b.Assignment(1, "Bonus", 0, 1);
  EXPECT_EQ(Body(PrintToFile(PrintMissingWork)),
            (TLines{"     1st Quarter missing work", "     from Art", ""}));
}

}  // namespace
