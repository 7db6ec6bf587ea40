// tallyra-report run as a teacher would run it, on class files the tests write byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/biology_class.h"
#include "fixtures/class_test.h"
#include "fixtures/year_example_class.h"
#include "support/deep_folder.h"
#include "support/raw_terminal.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"
#include "text/code_page.h"
#include "tool_run.h"
#include "tools/roster/csv_reader.h"

namespace {

// Every line of the example, after the three empty lines and before the form feed line.
std::string PrinterBytes(std::initializer_list<const char*> lines) {
  std::string bytes = "\r\n\r\n\r\n";
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes + "\f\r\n";
}

class ReportTool : public ClassTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Scratch.Ready); }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  // The class in the record, as its 26,200-byte file.
  std::string SaveRecord(const std::string& name) {
    WriteFile(Path(name), RecordBytes(ClassRec));
    return Path(name);
  }

  TRun RunTo(const TToolRun::TSetup& setup, const std::vector<std::string>& args) const {
    return Tool.RunTo(setup, args);
  }
  TRun Run(const std::string& args, const std::string& environment = "") const {
    return Tool.Run(args, environment);
  }

  TScratchDir Scratch;
  TToolRun Tool{TALLYRA_REPORT_PROGRAM, Scratch.Path};
};

TEST_F(ReportTool, TermSummaryExample) {
  TClassBuilder b(Open, "Biology");
  const int16_t scores[] = {95, 67, 0};
  const int16_t test = b.Assignment(2, "Test", 100, 1);
  const char* names[] = {"Abel, Ann", "Brook, Ben", "Cole, Cy"};
  for (int i = 0; i < 3; ++i) b.Score(2, b.Student(names[i]), test, scores[i]);
  const TRun run = Run("term " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(
      run.Out,
      PrinterBytes({"     2nd Quarter grades", "     for Biology",
                    "     ------------------------------", "     Abel, Ann............. 95%  A ",
                    "     Brook, Ben............ 67%  D+", "     Cole, Cy..............  0%  F ",
                    "     ------------------------------", "         1 A", "         0 Bs",
                    "         0 Cs", "         1 D", "         1 F"}));
}

TEST_F(ReportTool, YearSummaryExample) {
  TClassBuilder b(Open, "Biology");
  BuildYearExample(b);
  const TRun run = Run("year " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            PrinterBytes({"     Quarter grades for Biology",
                          "     ----------------------------------------------------------",
                          "     Students                Q1  Q2  Q3  Q4      S1  S2   Final",
                          "     ----------------------------------------------------------",
                          "     Abel, Ann.............  A-  A   A+  --      A-  --     A ",
                          "     Brook, Ben............  C   D+  D-  --      C-  --     D+",
                          "     ----------------------------------------------------------"}));
}

TEST_F(ReportTool, StudentGradesExample) {
  BuildBiology(Open);
  const TRun run = Run("grades " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, PrinterBytes({"     2nd Quarter student grades",
                                   "     for Biology",
                                   "",
                                   "     Abel, Ann                2nd Quarter",
                                   "     ------------------------------------",
                                   "     Chapter 1 test........  92/100   92%",
                                   "     Worksheet 1...........  10/ 10  100%",
                                   "     Worksheet 2...........   9/ 10   90%",
                                   "     Extra credit..........   3 bonus",
                                   "     ------------------------------------",
                                   "     Tests......................  92%  A-",
                                   "     Homework................... 110%  A+",
                                   "     ------------------------------------",
                                   "     Overall grade                95%  A ",
                                   "",
                                   "",
                                   "     Brook, Ben               2nd Quarter",
                                   "     ------------------------------------",
                                   "     Chapter 1 test........  71/100   71%",
                                   "     Worksheet 1...........    / 10",
                                   "     Worksheet 2...........  10/ 10  100%",
                                   "     Extra credit..........     bonus",
                                   "     ------------------------------------",
                                   "     Tests......................  71%  C-",
                                   "     Homework...................  50%  F ",
                                   "     ------------------------------------",
                                   "     Overall grade                67%  D+",
                                   "",
                                   ""}));
}

TEST_F(ReportTool, MissingWorkExample) {
  BuildBiology(Open);
  TClassBuilder(ClassRec).Student("Cole, Cy");
  const TRun run = Run("missing " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(
      run.Out,
      PrinterBytes({"     2nd Quarter missing work", "     from Biology", "", "     Brook, Ben",
                    "     -----------------------------", "     Worksheet 1........... 10 pts",
                    "     -----------------------------", "", "", "     Cole, Cy",
                    "     -----------------------------", "     Chapter 1 test........100 pts",
                    "     Worksheet 1........... 10 pts", "     Worksheet 2........... 10 pts",
                    "     -----------------------------", "", ""}));
}

TEST_F(ReportTool, TermChosenOrAsTheProgramOpensIt) {
  BuildBiology(Open);
  TClassBuilder(ClassRec).Assignment(1, "Early quiz", 10, 1);
  const std::string file = SaveRecord("BIOLOGY.TY");
  EXPECT_EQ(Run("missing " + file).Out.substr(6, 25), "     2nd Quarter missing ");
  EXPECT_EQ(Run("--term 1 missing " + file).Out.substr(6, 25), "     1st Quarter missing ");
  EXPECT_EQ(Run("missing --term=4 " + file).Out.substr(6, 25), "     4th Quarter missing ");
}

TEST_F(ReportTool, PrintSendsTheSameBytesToThePrinter) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  const TRun shown = Run("grades " + file);
  const TRun printed = Run("--print grades " + file, "TALLYRA_PRINTER='" + Path("lp0") + "'");
  EXPECT_EQ(printed.Status, 0);
  EXPECT_EQ(printed.Out, "");
  EXPECT_EQ(ReadFile(Path("lp0")), shown.Out);
  const TRun offLine = Run("--print grades " + file, "TALLYRA_PRINTER='|false'");
  EXPECT_EQ(offLine.Status, 1);
  EXPECT_EQ(offLine.Err,
            "tallyra-report: |false: printing failed: exit status 1 (MS/DOS Error 28)\n");
}

// A spooler that fails is told by what it said itself, after the tool's own words.
TEST_F(ReportTool, APrinterThatFailsIsToldInItsOwnWords) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  WriteFile(Path("lp"), "cat >/dev/null; echo 'lp: Error - No default destination.' >&2; exit 1\n");
  const TRun run = Run("--print grades " + file, "TALLYRA_PRINTER='|sh " + Path("lp") + "'");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "tallyra-report: |sh " + Path("lp") +
                         ": printing failed: exit status 1: lp: Error - No default destination. "
                         "(MS/DOS Error 28)\n");
}

// On a terminal the report is shown as the screen shows the class: in UTF-8, every control byte
// of a name as its picture, the report's own line ends and form feed as they are.
TEST_F(ReportTool, ReportOnATerminalIsShownAsTheScreenShowsIt) {
  TClassBuilder b(Open, "Bio\x1B[2J");
  b.Student("M\x81ller\x1B]0;x\x07");
  const std::string file = SaveRecord("BIO.TY");
  const TRawTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  const TRun run = RunTo({.Out = terminal.Shown}, {"term", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const std::string got = terminal.ReadUntil("\f\r\n");
  EXPECT_TRUE(got.starts_with("\r\n\r\n\r\n     1st Quarter grades\r\n     for Bio←[2J\r\n"))
      << got;
  EXPECT_NE(got.find("     Müller←]0;x•..........\r\n"), std::string::npos) << got;
  EXPECT_EQ(got.find('\x1B'), std::string::npos);
}

// Into a file or a pipe the report is the printer's bytes, and a control byte of the class
// would drive the printer: it comes as a blank.
TEST_F(ReportTool, PrinterBytesHaveABlankForEachControlByteOfTheClass) {
  TClassBuilder b(Open, "Bio\x1B[2J");
  b.Student("M\x81ller\x1B]0;x\x07");
  const TRun run = Run("term " + SaveRecord("BIO.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_TRUE(run.Out.starts_with("\r\n\r\n\r\n     1st Quarter grades\r\n     for Bio [2J\r\n"))
      << run.Out;
  EXPECT_NE(run.Out.find("     M\x81ller ]0;x ..........\r\n"), std::string::npos) << run.Out;
}

// A spreadsheet program on a desktop reads UTF-8 only after a byte-order mark; --bom puts one
// before any CSV, and --details adds the points and the categories under the assignments.
TEST_F(ReportTool, CsvWithByteOrderMarkAndDetails) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  for (const char* csv : {"csv ", "year-csv ", "--csv stats "}) {
    const TRun plain = Run(csv + file);
    const TRun marked = Run("--bom " + std::string(csv) + file);
    EXPECT_EQ(marked.Status, 0) << csv;
    EXPECT_EQ(marked.Out, "\xEF\xBB\xBF" + plain.Out) << csv;
  }
  const TRun details = Run("csv --details " + file);
  EXPECT_EQ(details.Status, 0);
  EXPECT_EQ(details.Out,
            "Student,Chapter 1 test,Worksheet 1,Worksheet 2,Extra credit,Percent,Grade\r\n"
            "Points possible,100,10,10,0,,\r\n"
            "Category,Tests,Homework,Homework,Homework,,\r\n"
            "\"Abel, Ann\",92,10,9,3,95,A\r\n"
            "\"Brook, Ben\",71,,10,,67,D+\r\n");
}

TEST_F(ReportTool, GradeSheetAsCsv) {
  BuildBiology(Open);
  const TRun run = Run("csv " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            "Student,Chapter 1 test,Worksheet 1,Worksheet 2,Extra credit,Percent,Grade\r\n"
            "\"Abel, Ann\",92,10,9,3,95,A\r\n"
            "\"Brook, Ben\",71,,10,,67,D+\r\n");
}

// Plain text is the printer's report for a reader: the same lines, in UTF-8 with every control
// byte of a name as its picture (a form feed in a name too) where the printer gets a blank,
// ended by LF alone, and no form feed of its own.
TEST_F(ReportTool, TextIsTheReportInUtf8WithLineFeedsAlone) {
  BuildBiology(Open);
  ClassRec.StudentName(2) = "M\x81ller\x0C\x0D";
  const std::string file = SaveRecord("BIOLOGY.TY");
  for (const char* report : {"term", "year", "grades", "missing"}) {
    const TRun printer = Run(std::string(report) + " " + file);
    const TRun text = Run("--text " + std::string(report) + " " + file);
    EXPECT_EQ(text.Status, 0) << report;
    EXPECT_EQ(text.Err, "") << report;
    ASSERT_TRUE(printer.Out.ends_with("\f\r\n")) << report;
    std::string expected;
    const std::string lines = printer.Out.substr(0, printer.Out.size() - 3);
    for (std::size_t at = 0, end; (end = lines.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
      expected += CodePageGlyphsToUtf8(lines.substr(at, end - at)) + "\n";
    }
    for (std::size_t at; (at = expected.find("Müller  ")) != std::string::npos;) {
      expected.replace(at, std::string("Müller  ").size(), "Müller♀♪");
    }
    EXPECT_EQ(text.Out, expected) << report;
    EXPECT_NE(text.Out.find("Müller♀♪"), std::string::npos) << report;
  }
}

// The sample class, as the build writes it for a newcomer.
std::string SampleClass() {
  return TALLYRA_SAMPLE_CLASS;
}

std::vector<TCsvRecord> CsvRecords(const std::string& text) {
  const TCsvText csv = ReadCsv(text, ',');
  EXPECT_EQ(csv.UnclosedQuoteLine, 0);
  return csv.Records;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The year summary's letters, student by student, are the CSV's: term letters, semesters and
// the final grade, "--" standing for an empty cell.
TEST_F(ReportTool, YearCsvAgreesWithTheYearSummaryOnTheSampleClass) {
  const TRun year = Run("year " + SampleClass());
  const TRun csv = Run("year-csv " + SampleClass());
  ASSERT_EQ(year.Status, 0) << year.Err;
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = year.Out.find("\r\n", at)) != std::string::npos;
       at = end + 2) {
    lines.push_back(year.Out.substr(at, end - at));
  }
  // Three empty lines, the heading, a rule, the column headings and a rule lead the students.
  ASSERT_GT(lines.size(), 7u);
  const std::vector<TCsvRecord> rows = CsvRecords(csv.Out);
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[0].Fields,
            (std::vector<std::string>{"Student", "Q1 Percent", "Q1 Grade", "Q2 Percent", "Q2 Grade",
                                      "Q3 Percent", "Q3 Grade", "Q4 Percent", "Q4 Grade",
                                      "S1 Grade", "S2 Grade", "Final Grade"}));
  for (std::size_t s = 1; s < rows.size(); ++s) {
    const std::string line = lines[6 + s];
    std::string name = line.substr(5, 22);
    name.erase(name.find_last_not_of('.') + 1);
    const std::vector<std::string>& cells = rows[s].Fields;
    ASSERT_EQ(cells.size(), 12u) << name;
    EXPECT_EQ(cells[0], name);
    std::vector<std::string> letters;
    for (std::size_t c : {2u, 4u, 6u, 8u, 9u, 10u, 11u}) {
      letters.push_back(cells[c].empty() ? "--" : cells[c]);
    }
    EXPECT_EQ(letters, Words(line.substr(27))) << name;
  }
  EXPECT_EQ(lines[7 + 25], std::string(5, ' ') + std::string(58, '-'));
}

// Every figure of the statistics comes out of the scores, percentages and letters the grade
// sheet shows for the same term.
TEST_F(ReportTool, StatsAgreeWithTheGradeSheetOnTheSampleClass) {
  const TRun sheet = Run("csv " + SampleClass());
  const TRun stats = Run("stats --csv " + SampleClass());
  ASSERT_EQ(sheet.Status, 0) << sheet.Err;
  ASSERT_EQ(stats.Status, 0) << stats.Err;
  const std::vector<TCsvRecord> sheetRows = CsvRecords(sheet.Out);
  const std::vector<TCsvRecord> statsRows = CsvRecords(stats.Out);
  const std::vector<std::string>& headings = sheetRows[0].Fields;
  const std::size_t assignments = headings.size() - 3;
  ASSERT_EQ(assignments, 11u);
  ASSERT_EQ(statsRows.size(), 1 + assignments + 1 + 1 + 1 + 14);
  // A quotient to the nearest tenth, with its one decimal.
  const auto tenths = [](int numerator, int denominator) {
    const int rounded = (numerator * 20 / denominator + 1) / 2;
    return std::to_string(rounded / 10) + "." + std::to_string(rounded % 10);
  };
  // Column c of the grade sheet against row r of the statistics.
  const auto agree = [&](std::size_t c, std::size_t r) {
    const std::vector<std::string>& row = statsRows[r].Fields;
    const int points = r <= assignments ? std::stoi(row[1]) : 0;
    // Nobody owes a bonus assignment; a student without a term grade has none.
    const bool bonus = r <= assignments && points == 0;
    std::vector<int> values;
    int missing = 0;
    for (std::size_t s = 1; s < sheetRows.size(); ++s) {
      const std::string& cell = sheetRows[s].Fields[c];
      if (!cell.empty()) {
        values.push_back(std::stoi(cell));
      } else if (!bonus) {
        ++missing;
      }
    }
    std::sort(values.begin(), values.end());
    const int sum = std::accumulate(values.begin(), values.end(), 0);
    const int n = static_cast<int>(values.size());
    const std::size_t middle = values.size() / 2;
    const std::string median =
        n % 2 == 1 ? tenths(values[middle], 1) : tenths(values[middle - 1] + values[middle], 2);
    const std::vector<std::string> figures = {std::to_string(n),
                                              std::to_string(missing),
                                              tenths(sum, n),
                                              median,
                                              std::to_string(values.front()),
                                              std::to_string(values.back())};
    EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.begin() + 8), figures) << row[0];
    EXPECT_EQ(row[8], points > 0 ? tenths(sum * 100, n * points) : "") << row[0];
  };
  for (std::size_t a = 1; a <= assignments; ++a) {
    EXPECT_EQ(statsRows[a].Fields[0], headings[a]);
    agree(a, a);
  }
  EXPECT_EQ(statsRows[assignments + 1].Fields[0], "Term percentage");
  agree(assignments + 1, assignments + 1);
  std::map<std::string, int> letters;
  for (std::size_t s = 1; s < sheetRows.size(); ++s) ++letters[sheetRows[s].Fields.back()];
  int students = 0;
  for (std::size_t r = assignments + 4; r < statsRows.size(); ++r) {
    const std::string& letter = statsRows[r].Fields[0];
    EXPECT_EQ(statsRows[r].Fields[1], std::to_string(letters[letter == "No grade" ? "" : letter]))
        << letter;
    students += std::stoi(statsRows[r].Fields[1]);
  }
  EXPECT_EQ(students, 25);
}

TEST_F(ReportTool, StatsForATerminalOnTheTermAsked) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  struct Case {
    const char* Args;
    const char* Start;
  };
  const Case cases[] = {
      {"stats ", "Biology (2nd Quarter), 2 students\n\nAssignment  "},
      {"--term 1 stats ", "Biology (1st Quarter), 2 students\n\nAssignment  "},
      {"--term=1 stats --csv ", "Assignment,Points,Scores,Missing,Mean,Median,Lowest,Highest,"},
  };
  for (const Case& c : cases) {
    const TRun run = Run(c.Args + file);
    EXPECT_EQ(run.Status, 0) << c.Args;
    EXPECT_TRUE(run.Out.starts_with(c.Start)) << c.Args << run.Out;
  }
}

// Every error line names the program and the class file as it was given, then the reason, and
// the code after it.
TEST_F(ReportTool, FileErrorsNameTheProgramAndTheFile) {
  WriteFile(Path("SHORT.TY"), std::string(26199, '\0'));
  WriteFile(Path("DAMAGED.TY"), std::string(26200, '\0'));
  std::filesystem::create_directory(Path("FOLDER.TY"));
  struct Case {
    const char* File;
    const char* Err;
  };
  const Case cases[] = {
      {"NOSUCH.TY", "tallyra-report: NOSUCH.TY: no such file (MS/DOS Error 2)\n"},
      {"SHORT.TY",
       "tallyra-report: SHORT.TY: not a class file: 26,199 bytes where a class file has 26,200 "
       "(MS/DOS Error 100)\n"},
      {"./DAMAGED.TY",
       "tallyra-report: ./DAMAGED.TY: not a class file: 0 terms a year where a class has 3 or 4 "
       "(MS/DOS Error 13)\n"},
      {"FOLDER.TY", "tallyra-report: FOLDER.TY: a folder, not a file (MS/DOS Error 5)\n"},
  };
  for (const Case& c : cases) {
    for (const char* report : {"term ", "csv "}) {
      const TRun run = Run(report + std::string(c.File));
      EXPECT_EQ(run.Status, 1) << report << c.File;
      EXPECT_EQ(run.Err, c.Err) << report << c.File;
      EXPECT_EQ(run.Out, "") << report << c.File;
    }
  }
}

// A relative name works in a working directory longer than the system's path limit.
TEST_F(ReportTool, RelativeClassFileInAFolderOfAnyPathLength) {
  BuildBiology(Open);
  const TDeepFolder deep;
  ASSERT_TRUE(deep.Ready);
  deep.WriteFile("BIOLOGY.TY", RecordBytes(ClassRec));
  const TRun run = Tool.Run({"term", "BIOLOGY.TY"}, deep.Fd);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out.substr(0, 31), "\r\n\r\n\r\n     2nd Quarter grades\r\n");
}

// Output that cannot be written is said to be so, with the reason, for a report, the CSV and
// the help alike.
TEST_F(ReportTool, OutputThatCannotBeWrittenIsSaidInWords) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const std::vector<std::string> lines[] = {{"term", file},
                                            {"grades", file},
                                            {"csv", file},
                                            {"year-csv", file},
                                            {"stats", file},
                                            {"--csv", "stats", file},
                                            {"--text", "grades", file},
                                            {"--help"}};
  for (const std::vector<std::string>& line : lines) {
    const TRun run = RunTo({.Out = full}, line);
    EXPECT_EQ(run.Status, 1) << line[0];
    EXPECT_EQ(run.Err, "tallyra-report: cannot write standard output: No space left on device\n")
        << line[0];
  }
  close(full);
}

// A pipe closed by its reader (`| head`) ends every report and the CSV quietly: by SIGPIPE as
// other tools end, or, where that signal is ignored, with a failure and no word.
TEST_F(ReportTool, ClosedPipeEndsEveryOutputQuietly) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  for (const bool ignored : {false, true}) {
    for (const char* report : {"term", "year", "grades", "missing", "csv", "year-csv", "stats"}) {
      int ends[2];
      ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
      close(ends[0]);
      const TRun run = RunTo({.Out = ends[1], .PipeSignalIgnored = ignored}, {report, file});
      close(ends[1]);
      EXPECT_EQ(run.Status, ignored ? 1 : 128 + SIGPIPE) << report << (ignored ? ", ignored" : "");
      EXPECT_EQ(run.Err, "") << report << (ignored ? ", ignored" : "");
    }
  }
}

TEST_F(ReportTool, ReadOnlyClassFileIsFine) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const TRun run = Run("term " + file);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
}

TEST_F(ReportTool, WrongCommandLinesAreUsageErrors) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  const std::string lines[] = {
      "", "term", "term ''", "summary " + file, "term " + file + " extra", "--term " + file,
      "--term 5 term " + file, "--term 0 term " + file, "--term x term " + file,
      "--print csv " + file, "--print year-csv " + file, "--print stats " + file,
      "--csv term " + file, "--csv year-csv " + file, "--colour term " + file,
      // Options are known as they are spelled, never shortened.
      "--pr grades " + file, "--ter 2 term " + file,
      // Each of the forms of output only where there is that output.
      "--text csv " + file, "--text --print grades " + file, "--bom term " + file,
      "--bom stats " + file, "--details year-csv " + file, "--details stats --csv " + file,
      // The progress report's options are its own, and it goes to one place.
      "--student Abel term " + file, "--paper a4 year " + file, "-o P.pdf grades " + file,
      "--split out stats " + file, "--csv progress " + file, "--paper a5 progress " + file,
      "-o P.pdf --split out progress " + file, "--print -o P.pdf progress " + file,
      "-o '' progress " + file, "--split= progress " + file, "progress --student",
      "-x progress " + file, "--student Nobody -o P.pdf progress " + file};
  for (const std::string& line : lines) {
    ExpectUsageError(Run(line), "tallyra-report", "usage: tallyra-report", line);
  }
  ClassRec.TermsPerYear = 3;
  SaveRecord("CHEM.TY");
  const TRun term4 = Run("--term 4 year CHEM.TY");
  EXPECT_EQ(term4.Status, 2);
  EXPECT_TRUE(term4.Err.starts_with("tallyra-report: CHEM.TY: this class has terms 1 to 3; "))
      << term4.Err;
}

// "-" alone is a name, and after "--" every word is one, so that a file may begin with "-".
TEST_F(ReportTool, NamesThatLookLikeOptions) {
  BuildBiology(Open);
  SaveRecord("-BIO.TY");
  const int folder = open(Scratch.Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  const TRun dash = Tool.Run({"term", "-"}, folder);
  EXPECT_EQ(dash.Status, 1);
  EXPECT_EQ(dash.Err, "tallyra-report: -: no such file (MS/DOS Error 2)\n");
  const TRun ended = Tool.Run({"--term", "1", "term", "--", "-BIO.TY"}, folder);
  EXPECT_EQ(ended.Status, 0) << ended.Err;
  EXPECT_TRUE(ended.Out.starts_with("\r\n\r\n\r\n     1st Quarter grades\r\n")) << ended.Out;
  close(folder);
}

TEST_F(ReportTool, VersionAndHelp) {
  EXPECT_EQ(Run("--version").Out, "tallyra-report 1.1\n");
  const TRun help = Run("--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out.substr(0, 22), "usage: tallyra-report ");
}

// The pages and the paper of a PDF, as pdfinfo gives them.
std::string PdfFacts(const std::string& pdf) {
  std::string facts;
  std::istringstream info(ShellOutput("pdfinfo " + ShellQuoted(pdf)));
  for (std::string line; std::getline(info, line);) {
    if (line.starts_with("Pages:") || line.starts_with("Page size:")) {
      facts += (facts.empty() ? "" : ", ") + Words(line.substr(line.find(':') + 1)).front();
    }
  }
  return facts;
}

// The first lines of the PDF's first page, in the order they were drawn.
std::string FirstPageHead(const std::string& pdf) {
  return ShellOutput("pdftotext -raw -enc UTF-8 -l 1 " + ShellQuoted(pdf) + " - | head -3");
}

// A page for each student of the sample class, or for the one named, as one file or a file each.
TEST_F(ReportTool, ProgressReportsOfTheSampleClass) {
  const TRun whole = Run("progress -o " + Path("P.pdf") + " " + SampleClass());
  EXPECT_EQ(whole.Status, 0) << whole.Err;
  EXPECT_EQ(whole.Out + whole.Err, "");
  EXPECT_EQ(PdfFacts(Path("P.pdf")), "25, 612");

  // Named as in the class, or with its letters in another case.
  for (const std::string name : {"'Abbott, Grace'", "'ABBOTT, grace'"}) {
    const TRun one =
        Run("progress --student " + name + " -o" + Path("G.pdf") + " " + SampleClass());
    EXPECT_EQ(one.Status, 0) << one.Err;
    EXPECT_EQ(PdfFacts(Path("G.pdf")), "1, 612") << name;
    EXPECT_EQ(FirstPageHead(Path("G.pdf")), "Biology - Period 3 " +
                                                ShellOutput("date '+%-d %B %Y'") +
                                                "Progress report, 2nd Quarter\nAbbott, Grace\n");
  }

  const TRun split = Run("progress --split " + Path("families") + " " + SampleClass());
  EXPECT_EQ(split.Status, 0) << split.Err;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Path("families"))) {
    files.push_back(entry.path().filename());
    EXPECT_EQ(PdfFacts(entry.path()), "1, 612") << files.back();
  }
  EXPECT_EQ(files.size(), 25u);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files.front(), "Abbott_Grace.pdf");
  const std::string head = FirstPageHead(Path("families/O_Neill_Declan.pdf"));
  EXPECT_TRUE(head.ends_with("\nO'Neill, Declan\n")) << head;

  // Away from a terminal the PDF may go to standard output, into a file or a pipe.
  const TRun out = Run("progress --term 1 " + SampleClass());
  EXPECT_EQ(out.Status, 0) << out.Err;
  WriteFile(Path("out.pdf"), out.Out);
  EXPECT_EQ(PdfFacts(Path("out.pdf")), "25, 612");
  EXPECT_NE(FirstPageHead(Path("out.pdf")).find("Progress report, 1st Quarter"), std::string::npos);
}

// The paper of the locale that LC_ALL, LC_PAPER or LANG names, installed or not, unless --paper
// says which.
TEST_F(ReportTool, ProgressOnThePaperOfTheLocale) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  // A locale installed for this test alone: German by name, on US Letter all the same.
  std::filesystem::create_directory(Path("locales"));
  WriteFile(Path("letter.def"), "LC_PAPER\nheight 279\nwidth 216\nEND LC_PAPER\n");
  ShellOutput("localedef -c -i " + ShellQuoted(Path("letter.def")) + " -f UTF-8 " +
              ShellQuoted(Path("locales/de_DE.UTF-8")) + " 2>/dev/null");
  const std::string a4 = "595.276";
  const std::string letter = "612";
  const std::pair<std::string, std::string> cases[] = {
      {"", letter},
      {"LANG=C.UTF-8", letter},
      {"LANG=de_DE.UTF-8", a4},
      {"LANG=en_CA.UTF-8", letter},
      {"LANG=es_MX", letter},
      {"LANG=en_US.UTF-8 LC_PAPER=fr_FR.UTF-8", a4},
      {"LC_ALL=en_US.UTF-8 LC_PAPER=fr_FR.UTF-8", letter},
      {"LANG=de_DE.UTF-8 LOCPATH=" + ShellQuoted(Path("locales")), letter},
  };
  for (const auto& [locale, width] : cases) {
    const TRun run =
        Run("progress -o P.pdf " + file, "env -u LC_ALL -u LC_PAPER -u LANG " + locale);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(PdfFacts(Path("P.pdf")), "2, " + width) << locale;
  }
  for (const auto& [paper, width] : {std::pair{"a4", a4}, {"LETTER", letter}}) {
    const TRun run =
        Run("progress --paper " + std::string(paper) + " -o P.pdf " + file, "LANG=de_DE.UTF-8");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(PdfFacts(Path("P.pdf")), "2, " + width) << paper;
  }
}

// --print hands the PDF whole to the spooler, as one job; a terminal is never sent one.
TEST_F(ReportTool, ProgressPrintedAsOnePdfJob) {
  BuildBiology(Open);
  const std::string file = SaveRecord("BIOLOGY.TY");
  std::filesystem::create_directory(Path("bin"));
  WriteFile(Path("bin/lp"), "#!/bin/sh\ncat >> " + ShellQuoted(Path("jobs")) + "\necho job >> " +
                                ShellQuoted(Path("count")) + "\n");
  std::filesystem::permissions(Path("bin/lp"), std::filesystem::perms::owner_all);
  const TRun printed = Run("--print progress " + file,
                           "TALLYRA_PRINTER= PATH=" + ShellQuoted(Path("bin")) + ":$PATH");
  EXPECT_EQ(printed.Status, 0) << printed.Err;
  EXPECT_EQ(printed.Out + printed.Err, "");
  EXPECT_EQ(ReadFile(Path("count")), "job\n");
  EXPECT_EQ(PdfFacts(Path("jobs")), "2, 612");

  const TRawTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  const TRun shown = RunTo({.Out = terminal.Shown}, {"progress", file});
  EXPECT_EQ(shown.Status, 2);
  EXPECT_TRUE(shown.Err.starts_with("tallyra-report: progress is a PDF: ")) << shown.Err;
}

}  // namespace
