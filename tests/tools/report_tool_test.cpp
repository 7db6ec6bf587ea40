// tallyra-report run as a teacher would run it, on class files the tests write byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures/biology_class.h"
#include "support/scratch_dir.h"

namespace {

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// Every line of the example, after the three empty lines and before the form feed line.
std::string PrinterBytes(std::initializer_list<const char*> lines) {
  std::string bytes = "\r\n\r\n\r\n";
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes + "\f\r\n";
}

class ReportTool : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Scratch.Ready); }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  // The class in the record, as its 26,200-byte file.
  std::string SaveRecord(const std::string& name) {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(&ClassRec), sizeof ClassRec);
    return Path(name);
  }

  // Runs the tool with standard output on a descriptor of the test's, for what a shell line
  // cannot set up.
  TRun RunTo(int out, const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child == 0) {
      const int err = open(Path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int in = open("/dev/null", O_RDONLY);
      if (err < 0 || in < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || dup2(in, 0) < 0) _exit(126);
      std::vector<char*> argv = {const_cast<char*>(TALLYRA_REPORT_PROGRAM)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), "",
            ReadFile(Path("stderr"))};
  }

  TRun Run(const std::string& args, const std::string& environment = "") {
    const std::string command = environment + " '" TALLYRA_REPORT_PROGRAM "' " + args + " >'" +
                                Path("stdout") + "' 2>'" + Path("stderr") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Path("stdout")),
            ReadFile(Path("stderr"))};
  }

  TScratchDir Scratch;
};

TEST_F(ReportTool, TermSummaryExample) {
  TClassBuilder b("Biology");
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
  TClassBuilder b("Biology");
  const int16_t abel = b.Student("Abel, Ann");
  const int16_t brook = b.Student("Brook, Ben");
  const int16_t abelScores[] = {90, 93, 97};
  const int16_t brookScores[] = {73, 67, 60};
  for (int16_t t = 1; t <= 3; ++t) {
    const int16_t a = b.Assignment(t, "Test", 100, 1);
    b.Score(t, abel, a, abelScores[t - 1]).Score(t, brook, a, brookScores[t - 1]);
  }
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
  BuildBiology();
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
  BuildBiology();
  TClassBuilder().Student("Cole, Cy");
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
  BuildBiology();
  TClassBuilder().Assignment(1, "Early quiz", 10, 1);
  const std::string file = SaveRecord("BIOLOGY.TY");
  EXPECT_EQ(Run("missing " + file).Out.substr(6, 25), "     2nd Quarter missing ");
  EXPECT_EQ(Run("--term 1 missing " + file).Out.substr(6, 25), "     1st Quarter missing ");
  EXPECT_EQ(Run("missing --term=4 " + file).Out.substr(6, 25), "     4th Quarter missing ");
}

TEST_F(ReportTool, PrintSendsTheSameBytesToThePrinter) {
  BuildBiology();
  const std::string file = SaveRecord("BIOLOGY.TY");
  const TRun shown = Run("grades " + file);
  const TRun printed = Run("--print grades " + file, "TALLYRA_PRINTER='" + Path("lp0") + "'");
  EXPECT_EQ(printed.Status, 0);
  EXPECT_EQ(printed.Out, "");
  EXPECT_EQ(ReadFile(Path("lp0")), shown.Out);
  const TRun offLine = Run("--print grades " + file, "TALLYRA_PRINTER='|false'");
  EXPECT_EQ(offLine.Status, 1);
  EXPECT_EQ(offLine.Err, "Error 28 - Printer is off-line\n");
}

// On a terminal the report is shown as the screen shows the class: in UTF-8, every control byte
// of a name as its picture, the report's own line ends and form feed as they are.
TEST_F(ReportTool, ReportOnATerminalIsShownAsTheScreenShowsIt) {
  TClassBuilder b("Bio\x1B[2J");
  b.Student("M\x81ller\x1B]0;x\x07");
  const std::string file = SaveRecord("BIO.TY");
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const int shown = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(shown, 0);
  termios mode{};
  tcgetattr(shown, &mode);
  cfmakeraw(&mode);
  tcsetattr(shown, TCSANOW, &mode);
  const TRun run = RunTo(shown, {"term", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  std::string got;
  pollfd ready{terminal, POLLIN, 0};
  char block[4096];
  while (!got.ends_with("\f\r\n") && poll(&ready, 1, 5000) > 0) {
    const ssize_t n = read(terminal, block, sizeof block);
    if (n <= 0) break;
    got.append(block, n);
  }
  close(shown);
  close(terminal);
  EXPECT_TRUE(got.starts_with("\r\n\r\n\r\n     1st Quarter grades\r\n     for Bio←[2J\r\n"))
      << got;
  EXPECT_NE(got.find("     Müller←]0;x•..........\r\n"), std::string::npos) << got;
  EXPECT_EQ(got.find('\x1B'), std::string::npos);
}

TEST_F(ReportTool, GradeSheetAsCsv) {
  BuildBiology();
  const TRun run = Run("csv " + SaveRecord("BIOLOGY.TY"));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            "Student,Chapter 1 test,Worksheet 1,Worksheet 2,Extra credit,Percent,Grade\r\n"
            "\"Abel, Ann\",92,10,9,3,95,A\r\n"
            "\"Brook, Ben\",71,,10,,67,D+\r\n");
}

TEST_F(ReportTool, FileErrorsAreTheProgramsTexts) {
  const TRun missing = Run("term " + Path("NOSUCH.TY"));
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "MS/DOS Error 2\n");
  WriteFile(Path("SHORT.TY"), std::string(26199, '\0'));
  const TRun shortFile = Run("term " + Path("SHORT.TY"));
  EXPECT_EQ(shortFile.Status, 1);
  EXPECT_EQ(shortFile.Err, "Error 100 - Disk read error\n");
  EXPECT_EQ(shortFile.Out, "");
}

TEST_F(ReportTool, ReadOnlyClassFileIsFine) {
  BuildBiology();
  const std::string file = SaveRecord("BIOLOGY.TY");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const TRun run = Run("term " + file);
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
}

TEST_F(ReportTool, WrongCommandLinesAreUsageErrors) {
  BuildBiology();
  const std::string file = SaveRecord("BIOLOGY.TY");
  const std::string lines[] = {"",
                               "term",
                               "summary " + file,
                               "term " + file + " extra",
                               "--term " + file,
                               "--term 5 term " + file,
                               "--term 0 term " + file,
                               "--term x term " + file,
                               "--print csv " + file,
                               "--colour term " + file};
  for (const std::string& line : lines) {
    const TRun run = Run(line);
    EXPECT_EQ(run.Status, 2) << line;
    EXPECT_EQ(run.Out, "") << line;
    EXPECT_NE(run.Err.find("usage: tallyra-report"), std::string::npos) << line;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
  }
  ClassRec.TermsPerYear = 3;
  EXPECT_EQ(Run("--term 4 year " + SaveRecord("CHEM.TY")).Status, 2);
}

TEST_F(ReportTool, VersionAndHelp) {
  EXPECT_EQ(Run("--version").Out, "tallyra-report 1.1\n");
  const TRun help = Run("--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out.substr(0, 22), "usage: tallyra-report ");
}

}  // namespace
