#include "reports/printer_channel.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "report_fixture.h"
#include "reports/missing_work.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "text/code_page.h"

namespace {

const std::string OffLine = "Error 28 - Printer is off-line";

// A report as UTF-8 takes it: its line ends and form feed as they are, its text as the screen
// shows it.
std::string AsUtf8Takes(const std::string& printerBytes) {
  std::string utf8;
  for (const char c : printerBytes) {
    utf8 += c == '\r' || c == '\n' || c == '\f' ? std::string(1, c) : CodePageGlyphsToUtf8({&c, 1});
  }
  return utf8;
}

class PrinterChannel : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    BuildBiology(Open);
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
  EXPECT_EQ(piped, AsUtf8Takes(bytes));
  EXPECT_NE(piped.find("     Müller, Zoë......."), std::string::npos);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrinterChannel, SpoolerGetsTheReportInUtf8) {
  ClassRec.StudentName(1) = Utf8ToCodePage("Müller, Zoë");
  const std::string bytes = PrintToFile(PrintTermSummary);
  FakeSpooler(0);
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(ReadFile(Path("spooled")), AsUtf8Takes(bytes));
  EXPECT_TRUE(Errors().empty());
}

// A name holding an escape sequence or line ends reaches a spooler or a command as the screen
// shows it, and a file with a blank for each control byte, so that it neither acts on a terminal
// or printer nor makes lines of its own.
TEST_F(PrinterChannel, ControlBytesInNamesAreShownAsTheirPicturesInUtf8) {
  ClassRec.ClassName = "Bio\x1B[2J\x1B]0;owned\x07";
  ClassRec.StudentName(1) = "Abel\r\n\x0C\x1B[31m";
  const std::string bytes = PrintToFile(PrintTermSummary);
  EXPECT_NE(bytes.find("     for Bio [2J ]0;owned \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("     Abel    [31m........"), std::string::npos);
  SetPrinter("|cat > '" + Path("piped") + "'");
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  FakeSpooler(0);
  EXPECT_TRUE(PrintTermSummary(Host, ClassRec, CurrentTerm));
  for (const std::string& taken : {ReadFile(Path("piped")), ReadFile(Path("spooled"))}) {
    EXPECT_NE(taken.find("     for Bio←[2J←]0;owned•\r\n"), std::string::npos) << taken;
    EXPECT_NE(taken.find("     Abel♪◙♀←[31m........"), std::string::npos) << taken;
    EXPECT_EQ(taken.find('\x1B'), std::string::npos);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\n'));
  }
  EXPECT_TRUE(Errors().empty());
}

// Whatever control bytes the texts of a class file hold, every report gives the printer only
// its own: it prints the class as it would with a blank in the place of each.
TEST_F(PrinterChannel, EveryReportPrintsTheControlBytesOfTheClassAsBlanks) {
  const auto build = [this](bool blanks) {
    const auto text = [blanks](std::string_view bytes) {
      std::string shown(bytes);
      for (char& c : shown) {
        if (blanks && (static_cast<unsigned char>(c) < 32 || c == 127)) c = ' ';
      }
      return shown;
    };
    TClassBuilder b(Open, text("Bio\x1B[2J\x0C\x7F"));
    b.Category(1, text("Labs\x0C\x09\x1B"), 50);
    const int16_t abel = b.Student(text("Abel\r\n\x0C\x1B[31m"));
    b.Student(text(std::string_view("\0Nul\x07\x1A", 6)));
    const int16_t quiz = b.Assignment(1, text("Quiz\x1B\r\x0A\x7F"), 10, 1);
    b.Score(1, abel, quiz, 9);
  };
  const std::pair<const char*, std::function<bool()>> reports[] = {
      {"term summary", [&] { return PrintTermSummary(Host, ClassRec, 1); }},
      {"year summary", [&] { return PrintYearSummary(Host, ClassRec); }},
      {"student grades", [&] { return PrintStudentGrades(Host, ClassRec, 1); }},
      {"missing work", [&] { return PrintMissingWork(Host, ClassRec, 1); }},
  };
  for (const auto& [name, print] : reports) {
    build(true);
    const std::string blanks = PrintToFile(print);
    build(false);
    EXPECT_EQ(PrintToFile(print), blanks) << name;
  }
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
  TClassBuilder b(Open, "Big");
  for (int s = 0; s < MaxStudents; ++s) b.Student("Student");
  for (int a = 0; a < MaxAssignments; ++a) b.Assignment(1, "Assignment", 10, 1);
  SetPrinter("|head -c 1 >/dev/null");
  EXPECT_FALSE(PrintStudentGrades(Host, ClassRec, CurrentTerm));
  EXPECT_EQ(Errors(), std::vector<std::string>{OffLine});
  EXPECT_GT(PrintToFile(PrintStudentGrades).size(), 65536u);
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
