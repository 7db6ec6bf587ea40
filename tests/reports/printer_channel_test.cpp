#include "reports/printer_channel.h"

#include <sys/stat.h>

#include <filesystem>

#include "text/code_page.h"
#include "report_fixture.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"

namespace {

const std::string OffLine = "Error 28 - Printer is off-line";

class PrinterChannel : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    BuildBiology();
  }

  // A stand-in for the spooler, first on PATH: it keeps what it reads, then exits as told.
  void FakeSpooler(int exitStatus) {
    const std::string bin = Path("bin");
    std::filesystem::create_directory(bin);
    WriteFile(bin + "/lp", "#!/bin/sh\n[ $# -eq 0 ] || exit 9\ncat > '" + Path("spooled") +
                               "'\nexit " + std::to_string(exitStatus) + "\n");
    chmod((bin + "/lp").c_str(), 0755);
    setenv("PATH", (bin + ":" + getenv("PATH")).c_str(), 1);
    unsetenv("TALLYRA_PRINTER");
  }
};

TEST_F(PrinterChannel, EveryReportIsFramedAndAppended) {
  const std::string once = PrintToFile(PrintTermSummary);
  EXPECT_EQ(once.substr(0, 6 + 25), "\r\n\r\n\r\n     2nd Quarter grades\r\n");
  EXPECT_EQ(once.substr(once.size() - 3), "\f\r\n");
  for (std::size_t i = 0; i < once.size(); ++i) {
    if (once[i] == '\n') {
      EXPECT_EQ(once[i - 1], '\r') << "at " << i;
    }
  }
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(ReadFile(Path("printer.out")), once + once);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrinterChannel, MissingFolderIsReportedOnceAndTheNextPrintWorks) {
  SetPrinter(Path("no/such/folder/printer.out"));
  EXPECT_FALSE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{"MS/DOS Error 3"});
  EXPECT_FALSE(PrintToFile(PrintTermSummary).empty());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrinterChannel, FullDeviceFailsTheProbe) {
  SetPrinter("/dev/full");
  EXPECT_FALSE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{"MS/DOS Error 101"});
}

TEST_F(PrinterChannel, FailingCommandIsOffLineOnce) {
  SetPrinter("|false");
  EXPECT_FALSE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{OffLine});
}

TEST_F(PrinterChannel, CommandGetsTheReportInUtf8) {
  ClassRec.StudentName(1) = Utf8ToCodePage("Müller, Zoë");
  const std::string bytes = PrintToFile(PrintTermSummary);
  EXPECT_NE(bytes.find("     M\x81ller, Zo\x89......."), std::string::npos);
  SetPrinter("|cat > '" + Path("piped") + "'");
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  const std::string piped = ReadFile(Path("piped"));
  EXPECT_EQ(piped, CodePageToUtf8(bytes));
  EXPECT_NE(piped.find("     Müller, Zoë......."), std::string::npos);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrinterChannel, SpoolerGetsTheReportInUtf8) {
  ClassRec.StudentName(1) = Utf8ToCodePage("Müller, Zoë");
  const std::string bytes = PrintToFile(PrintTermSummary);
  FakeSpooler(0);
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(ReadFile(Path("spooled")), CodePageToUtf8(bytes));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrinterChannel, RefusedOrMissingSpoolerIsOffLine) {
  FakeSpooler(1);
  EXPECT_FALSE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{OffLine});
  setenv("PATH", Path("empty").c_str(), 1);
  EXPECT_FALSE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), (std::vector<std::string>{OffLine, OffLine}));
}

TEST_F(PrinterChannel, PrinterThatStopsMidReportIsReportedOnce) {
  // Far more than a pipe holds, so the writes are still going when the reader has gone.
  TClassBuilder b("Big");
  for (int s = 0; s < MaxStudents; ++s) b.Student("Student");
  for (int a = 0; a < MaxAssignments; ++a) b.Assignment(1, "Assignment", 10, 1);
  SetPrinter("|head -c 1 >/dev/null");
  EXPECT_FALSE(PrintStudentGrades(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{OffLine});
  EXPECT_GT(PrintToFile(PrintStudentGrades).size(), 65536u);
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
