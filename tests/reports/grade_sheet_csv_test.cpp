#include "reports/grade_sheet_csv.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/class_builder.h"
#include "text/code_page.h"

namespace {

TEST(GradeSheetCsv, OneRowPerStudentInUtf8) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  const int16_t abel = b.Student("Abel, Ann");
  const int16_t muller = b.Student(Utf8ToCodePage("Müller"));
  b.Student("=Cole");
  const int16_t test = b.Assignment(2, "Test, part 1", 100, 1);
  const int16_t quiz = b.Assignment(2, "Quiz", 10, 1);
  b.Score(2, abel, test, 95).Score(2, abel, quiz, 10).Score(2, muller, quiz, 7);
  b.Assignment(3, "Other term", 10, 1);
  std::ostringstream out;
  EXPECT_TRUE(WriteGradeSheetCsv(record, 2, out));
  EXPECT_EQ(out.str(),
            "Student,\"Test, part 1\",Quiz,Percent,Grade\r\n"
            "\"Abel, Ann\",95,10,95,A\r\n"
            "Müller,,7,6,F\r\n"
            "'=Cole,,,0,F\r\n");
  std::ostringstream empty;
  EXPECT_TRUE(WriteGradeSheetCsv(record, 1, empty));
  EXPECT_EQ(empty.str(), "Student,Percent,Grade\r\n\"Abel, Ann\",,\r\nMüller,,\r\n'=Cole,,\r\n");
}

// A spreadsheet gets the names as the screen shows them: a control byte in a name can neither
// act on a terminal that shows the file nor start a line or a formula of its own.
// The details are two header rows under the assignments' names: the points possible, 0 for a
// bonus, and the category, a text cell like any name.
TEST(GradeSheetCsv, DetailsGiveEachAssignmentsPointsAndCategory) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  b.Category(1, "Tests, quizzes", 60).Category(3, "Lab\x07work", 40);
  const int16_t abel = b.Student("Abel, Ann");
  const int16_t test = b.Assignment(2, "Test", 100, 1);
  b.Assignment(2, "Lab", 25, 3);
  b.Assignment(2, "Extra", 0, 1);
  b.Score(2, abel, test, 80);
  std::ostringstream out;
  EXPECT_TRUE(WriteGradeSheetCsv(record, 2, out, true));
  EXPECT_EQ(out.str(),
            "Student,Test,Lab,Extra,Percent,Grade\r\n"
            "Points possible,100,25,0,,\r\n"
            "Category,\"Tests, quizzes\",Lab•work,\"Tests, quizzes\",,\r\n"
            "\"Abel, Ann\",80,,,64,D\r\n");
}

TEST(GradeSheetCsv, ControlBytesInNamesAreShownAsTheirPictures) {
  TClassRecord record;
  TClassBuilder b(record, "Biology");
  b.Student("\x1B[2JAbel");
  b.Student("\tTab\r\nRow");
  b.Assignment(1, "Quiz\x07", 10, 1);
  std::ostringstream out;
  EXPECT_TRUE(WriteGradeSheetCsv(record, 1, out));
  EXPECT_EQ(out.str(),
            "Student,Quiz•,Percent,Grade\r\n"
            "←[2JAbel,,0,F\r\n"
            "○Tab♪◙Row,,0,F\r\n");
}

}  // namespace
