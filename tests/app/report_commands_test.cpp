// The four report commands print the open class's reports through the printer channel, and a
// printer that fails gives its message while the program goes on.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "data/class_record.h"
#include "data/quiet_host.h"
#include "fixtures/biology_class.h"
#include "gradebook_fixture.h"
#include "reports/locale_paper.h"
#include "reports/missing_work.h"
#include "reports/progress_report.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "sheet/grade_sheet.h"
#include "support/saved_variable.h"
#include "ui/keys.h"

namespace {

// Drives the whole program through a scripted terminal and checks what its report commands
// produce. Each test writes a class file, queues keys and check steps, and then calls Play, which
// runs the queue in order, so the checks see the screen as the keys before them left it. Expected
// output comes from calling the report functions directly on the same class, so the tests pin the
// menu's wiring, not the layout of a report.
struct ReportCase {
  const char* Name;
  char Letter;  // the item's letter in the Reports menu
  bool (*Print)(TClassHost& host, const TOpenClass& open);
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.Name;
}

class ReportCommandTest : public GradebookTest, public testing::WithParamInterface<ReportCase> {
 protected:
  TSavedVariable printer{"TALLYRA_PRINTER"};
};

// What the menu item prints is what the report itself prints for the open class and its term.
TEST_P(ReportCommandTest, TheMenuItemPrintsItsReportOfTheOpenClass) {
  BuildBiology(Open);
  WriteClass("BIO.TY");
  const std::string printed = dir.Path + "/printed";
  setenv("TALLYRA_PRINTER", printed.c_str(), 1);
  // The first Enter closes the sign-on box, the second opens the class file.
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Key(kbAltR);
  term.Type(std::string(1, GetParam().Letter));
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (2nd Quarter) "));
    const std::string expected = dir.Path + "/expected";
    // This step runs after the menu item has printed, so the new path catches only the direct call
    // below and the two outputs stay in separate files.
    setenv("TALLYRA_PRINTER", expected.c_str(), 1);
    TQuietHost quiet;
    EXPECT_TRUE(GetParam().Print(quiet, Open));
    EXPECT_EQ(ReadFile(printed), ReadFile(expected));
    // Two empty files would also compare equal, so the output must hold something.
    EXPECT_NE(ReadFile(printed), "");
  });
  Play();
}

INSTANTIATE_TEST_SUITE_P(
    EachReport, ReportCommandTest,
    testing::Values(ReportCase{"term", 't',
                               [](TClassHost& h, const TOpenClass& open) {
                                 return PrintTermSummary(h, open.ClassRec, open.CurrentTerm);
                               }},
                    ReportCase{"year", 'y',
                               [](TClassHost& h, const TOpenClass& open) {
                                 // The year summary takes no term, so this adapter leaves
                                 // CurrentTerm out to fit the shared signature.
                                 return PrintYearSummary(h, open.ClassRec);
                               }},
                    ReportCase{"grades", 's',
                               [](TClassHost& h, const TOpenClass& open) {
                                 return PrintStudentGrades(h, open.ClassRec, open.CurrentTerm);
                               }},
                    ReportCase{"missing", 'm',
                               [](TClassHost& h, const TOpenClass& open) {
                                 return PrintMissingWork(h, open.ClassRec, open.CurrentTerm);
                               }}),
    [](const testing::TestParamInfo<ReportCase>& run) { return run.param.Name; });

TEST_F(GradebookTest, AFailingPrinterGivesItsMessageAndTheProgramGoesOn) {
  TSavedVariable printer("TALLYRA_PRINTER");
  // The value is a command here, not a file path; its non-zero exit status is what makes the
  // printing fail.
  setenv("TALLYRA_PRINTER", "|exit 3", 1);
  BuildBiology(Open);
  WriteClass("BIO.TY");
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Key(kbAltR);
  term.Type("t");
  term.Then([&] { EXPECT_TRUE(OnScreen("Error 28 - Printer is off-line")); });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Printer"));
    EXPECT_TRUE(OnScreen(" Biology (2nd Quarter) "));
    EXPECT_TRUE(ClassOpen);
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

// The progress report of the student highlighted on the grade sheet, and of the whole class
// from the grid, each the very PDF the report writes, beside the class file.
TEST_F(GradebookTest, TheProgressReportItemSavesThePdfOfWhomItWasAskedFor) {
  BuildBiology(Open);
  WriteClass("BIO.TY");
  // Called inside the steps, so it renders the class as it stands then; nullopt asks for the whole
  // class, a number for that one student.
  const auto pdf = [&](std::optional<int16_t> student) {
    std::ostringstream out;
    EXPECT_TRUE(WriteProgressReport(ClassRec, CurrentTerm,
                                    TProgressOptions{student, LocalePaper(), Today()}, out));
    return out.str();
  };
  term.Key(kbEnter);
  term.Key(kbEnter);
  // One Down moves the highlight from the first student to the second, hence pdf(2) and
  // Brook_Ben.pdf below.
  term.Key(kbDown);
  term.Key(kbAltR);
  term.Type("p");
  term.Then([&] { EXPECT_TRUE(OnScreen("(•) Student  Brook, Ben")); });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(ReadFile("Brook_Ben.pdf"), pdf(2));
    EXPECT_TRUE(OnScreen("Saved Brook_Ben.pdf (1 page)"));
  });
  term.Key(kbF4);
  term.Key(kbAltR);
  // The p picks the menu item again, and w switches its dialog from the student to the whole
  // class.
  term.Type("pw");
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(ReadFile("BIO.pdf"), pdf(std::nullopt));
    EXPECT_TRUE(OnScreen("Saved BIO.pdf (2 pages)"));
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

}  // namespace
