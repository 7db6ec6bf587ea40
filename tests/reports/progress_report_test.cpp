// The progress report read back as a family's PDF reader reads it: pdftotext gives each page's
// text in the order it was drawn, pdfinfo its pages and paper, pdffonts its fonts. Its figures
// are held against the printed reports of the same class.
#include "reports/progress_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/class_file.h"
#include "data/recording_host.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "fixtures/class_test.h"
#include "fixtures/full_class.h"
#include "grading/padded_text.h"
#include "grading/term_names.h"
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/student_file_name.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"
#include "text/code_page.h"

namespace {

using TPage = std::vector<std::string>;

constexpr std::chrono::year_month_day Day{std::chrono::year{2026}, std::chrono::month{12},
                                          std::chrono::day{22}};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find(separator, at)) != std::string::npos;
       at = end + separator.size()) {
    parts.push_back(text.substr(at, end - at));
  }
  parts.push_back(text.substr(at));
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string TrimDots(std::string text) {
  text.erase(text.find_last_not_of(". ") + 1);
  return text;
}

// The lines of every page, in the order they were drawn.
std::vector<TPage> Pages(const std::string& pdf) {
  int status = -1;
  const std::string text =
      ShellOutput("pdftotext -raw -enc UTF-8 " + ShellQuoted(pdf) + " - 2>&1", &status);
  EXPECT_EQ(status, 0) << text;
  std::vector<TPage> pages;
  for (const std::string& page : Split(text, "\f")) {
    TPage lines = Split(page, "\n");
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    pages.push_back(lines);
  }
  // The text ends with a form feed, after which nothing is.
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// The value of one line of pdfinfo, "Pages" or "Page size".
std::string PdfInfo(const std::string& pdf, const std::string& field) {
  for (const std::string& line : Split(ShellOutput("pdfinfo " + ShellQuoted(pdf)), "\n")) {
    if (!line.starts_with(field + ":")) continue;
    const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

std::string Joined(const TPage& page) {
  std::string text;
  for (const std::string& line : page) text += line + " ";
  return text;
}

// The lines after the first that is `title`, up to the first that `stop` is true of.
TPage Section(const TPage& page, const std::string& title,
              const std::function<bool(const std::string&)>& stop) {
  TPage lines;
  auto at = std::find(page.begin(), page.end(), title);
  if (at == page.end()) return lines;
  for (++at; at != page.end() && !stop(*at); ++at) lines.push_back(*at);
  return lines;
}

class ProgressReportTest : public ClassTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Scratch.Ready); }
  void TearDown() override { RoutePrinter(std::nullopt); }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  // The report of the test's class, as a file.
  std::string Report(int16_t term, const TProgressOptions& options,
                     const std::string& name = "progress.pdf") {
    const std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    EXPECT_TRUE(WriteProgressReport(ClassRec, term, options, out));
    return path;
  }

  // A printed report's lines in UTF-8, without the left margin.
  std::vector<std::string> Printed(const std::function<bool(TClassHost&)>& report) {
    const std::string out = Path("printer.out");
    std::remove(out.c_str());
    RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::File, out});
    EXPECT_TRUE(report(Host));
    RoutePrinter(std::nullopt);
    std::vector<std::string> lines;
    for (std::string line : Split(ReadFile(out), "\r\n")) {
      if (line.starts_with("     ")) line.erase(0, 5);
      lines.push_back(CodePageGlyphsToUtf8(line));
    }
    return lines;
  }

  TScratchDir Scratch;
  TRecordingHost Host;
};

// Every page of the sample class against the printed reports: the student grades for the
// assignments and categories, the term summary for the term grade, the year summary for the year
// and the missing work for the work owed. The class means are the means of the category
// percentages that the student grades print.
TEST_F(ProgressReportTest, EveryPageOfTheSampleClassAgreesWithThePrintedReports) {
  ClassFileName = TALLYRA_SAMPLE_CLASS;
  ASSERT_TRUE(LoadClass(Host, Open, TClassAccess::ReadOnly).Done());
  const int16_t term = CurrentTerm;
  const std::string pdf = Report(term, TProgressOptions{{}, TPaper::Letter, Day});
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "25");
  const std::vector<TPage> pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 25u);

  const auto grades = Printed([&](TClassHost& h) { return PrintStudentGrades(h, ClassRec, term); });
  const auto summary = Printed([&](TClassHost& h) { return PrintTermSummary(h, ClassRec, term); });
  const auto year = Printed([&](TClassHost& h) { return PrintYearSummary(h, ClassRec); });
  const auto missing = Printed([&](TClassHost& h) { return PrintMissingWork(h, ClassRec, term); });
  const std::string termName = TermName(ClassRec, term);
  const TTermRecord& block = ClassRec.Term(term);

  // Each category's printed percentages over the class, for its mean.
  std::map<std::string, std::vector<int>> categoryPercents;
  for (const std::string& line : grades) {
    for (int16_t c = 1; c <= NumCategories; ++c) {
      const std::string name = ClassRec.Category(c).Name.Str();
      if (!name.empty() && line.starts_with(PadDots(name, 27))) {
        categoryPercents[name].push_back(std::stoi(Words(line.substr(27))[0]));
      }
    }
  }
  ASSERT_EQ(categoryPercents.size(), 4u);

  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    const std::string name = ClassRec.StudentName(s).Str();
    SCOPED_TRACE(name);
    const TPage& page = pages[static_cast<std::size_t>(s - 1)];
    ASSERT_GT(page.size(), 3u);
    EXPECT_EQ(page[2], name);

    // The student's block of the student grades: the assignments between the first two rules,
    // the categories between the second and the third.
    const auto head =
        std::find(grades.begin(), grades.end(), PadBlanks(name, 22) + Field(termName, 14));
    ASSERT_NE(head, grades.end());
    auto line = head + 2;
    for (int16_t a = 1; a <= block.NumAssignments; ++a, ++line) {
      const TAssignmentRec& assignment = block.Assignment(a);
      const std::string rest = line->substr(22);
      std::string expected =
          TrimDots(line->substr(0, 22)) + " " + ClassRec.Category(assignment.Category).Name.Str();
      if (rest.find("bonus") != std::string::npos) {
        for (const std::string& word : Words(rest)) expected += " " + word;
      } else {
        const std::vector<std::string> parts = Split(rest, "/");
        const std::vector<std::string> score = Words(parts[0]);
        expected += " " + (score.empty() ? std::string("missing") : score[0]);
        for (const std::string& word : Words(parts[1])) expected += " " + word;
      }
      EXPECT_NE(std::find(page.begin(), page.end(), expected), page.end()) << expected;
    }
    for (++line; !line->starts_with("---"); ++line) {
      const std::string category = TrimDots(line->substr(0, 27));
      const std::vector<std::string> figures = Words(line->substr(27));
      const std::vector<int>& all = categoryPercents[category];
      int sum = 0;
      for (int percent : all) sum += percent;
      const int tenths = (sum * 20 / static_cast<int>(all.size()) + 1) / 2;
      const std::string mean =
          std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
      const auto shown = std::find_if(page.begin(), page.end(), [&](const std::string& l) {
        return l.starts_with(category + " ");
      });
      ASSERT_NE(shown, page.end()) << category;
      const std::vector<std::string> words = Words(*shown);
      ASSERT_EQ(words.size(), 5u) << *shown;
      EXPECT_EQ(words[2], figures[0]) << *shown;
      EXPECT_EQ(words[3], figures[1]) << *shown;
      EXPECT_EQ(words[4], mean) << *shown;
    }

    // The term grade as the term summary prints it, after the box's title.
    const auto summaryLine =
        std::find_if(summary.begin(), summary.end(),
                     [&](const std::string& l) { return l.starts_with(PadDots(name, 22)); });
    ASSERT_NE(summaryLine, summary.end());
    const std::vector<std::string> termGrade = Words(summaryLine->substr(22));
    const auto box = std::find(page.begin(), page.end(), "Term grade");
    ASSERT_NE(box, page.end());
    EXPECT_EQ(*(box + 1), termGrade[0] + " " + termGrade[1]);

    // The year's letters as the year summary prints them, each under its title.
    const auto yearLine = std::find_if(year.begin(), year.end(), [&](const std::string& l) {
      return l.starts_with(PadDots(name, 22));
    });
    ASSERT_NE(yearLine, year.end());
    std::vector<std::string> letters;
    for (const std::string& l : Section(page, "Year so far", [](const std::string& l) {
           return l.starts_with("The term grade");
         })) {
      if (l.find(' ') == std::string::npos && !l.ends_with("%")) letters.push_back(l);
    }
    EXPECT_EQ(letters, Words(yearLine->substr(22)));

    // The work owed as the missing work report lists it.
    std::vector<std::string> owed;
    const auto heading = std::find(missing.begin(), missing.end(), name);
    if (heading != missing.end()) {
      for (auto l = heading + 2; !l->starts_with("---"); ++l) {
        owed.push_back(TrimDots(l->substr(0, 22)) + " " + Words(l->substr(22))[0] + " points");
      }
    } else {
      owed.push_back("Nothing is missing.");
    }
    EXPECT_EQ(Section(page, "Missing work", [](const std::string&) { return false; }), owed);
  }
}

// The student asked for alone, on the paper asked for.
TEST_F(ProgressReportTest, OneStudentOnEitherPaper) {
  BuildBiology(Open);
  const std::pair<TPaper, const char*> papers[] = {{TPaper::A4, "595.276 x 841.89 pts (A4)"},
                                                   {TPaper::Letter, "612 x 792 pts (letter)"}};
  for (const auto& [paper, size] : papers) {
    const std::string pdf = Report(2, TProgressOptions{2, paper, Day});
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(PdfInfo(pdf, "Page size"), size);
    const std::vector<TPage> pages = Pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][0], "Biology 22 December 2026");
    EXPECT_EQ(pages[0][1], "Progress report, 2nd Quarter");
    EXPECT_EQ(pages[0][2], "Brook, Ben");
  }
}

// The sentence on the grade follows the class's method and weights, and a weight that counts for
// nothing shows as a dash.
TEST_F(ProgressReportTest, TheGradeIsExplainedByTheClassesOwnMethod) {
  struct Case {
    uint8_t Method;
    int16_t Tests, Homework;
    const char* Sentence;
    const char* TestsRow;
  };
  const Case cases[] = {
      {gmCategoryWeights, 60, 40,
       "The term grade is the average of the category percentages weighted Tests 60% and "
       "Homework 40%, each category's percentage being its points earned out of its points "
       "possible; every percentage is a whole number with any fraction cut off (89.9% counts as "
       "89%), missing work counts as 0 and bonus points are extra, and a category with nothing "
       "graded yet is left out.",
       "Tests 60% 71% C- 81.5%"},
      {gmCategoryWeights, 3, 1, "weighted Tests 3 and Homework 1 (out of 4),",
       "Tests 3 71% C- 81.5%"},
      {gmCategoryWeights, 0, 1, "weighted Homework 1 (out of 1),", "Tests 0 71% C- 81.5%"},
      {gmTotalPoints, 60, 40,
       "The term grade is all the points earned out of all the points possible this term; every "
       "percentage is a whole number with any fraction cut off (89.9% counts as 89%), missing "
       "work counts as 0 and bonus points are extra, and the categories show how each part went "
       "without being weighted.",
       "Tests \u2013 71% C- 81.5%"},
  };
  for (const Case& c : cases) {
    BuildBiology(Open);
    ClassRec.GradingMethod = c.Method;
    ClassRec.Category(1).Weight = c.Tests;
    ClassRec.Category(2).Weight = c.Homework;
    const std::vector<TPage> pages = Pages(Report(2, TProgressOptions{2, TPaper::Letter, Day}));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(Joined(pages[0]).find(c.Sentence), std::string::npos) << Joined(pages[0]);
    EXPECT_NE(std::find(pages[0].begin(), pages[0].end(), c.TestsRow), pages[0].end())
        << c.TestsRow;
  }
}

// Names of every length in the code page's letters come out whole, in the fonts the file carries.
TEST_F(ProgressReportTest, NamesInFullInEmbeddedFonts) {
  TClassBuilder b(Open, Utf8ToCodePage("Géographie ½ 4ème"));
  b.Category(1, Utf8ToCodePage("Übungen ±"), 100);
  const std::string longest = "Wwwwwwwwwwwwwwwwwwww";
  const int16_t zoe = b.Student(Utf8ToCodePage("Müller, Zoë ☺"));
  b.Student(longest);
  const int16_t a = b.Assignment(1, Utf8ToCodePage("Ωmega ≤ ∞ ░▒▓"), 10, 1);
  b.Assignment(1, longest, 10, 1);
  b.Score(1, zoe, a, 7);
  const std::string pdf = Report(1, TProgressOptions{{}, TPaper::A4, Day});
  const std::vector<TPage> pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][2], "Müller, Zoë ☺");
  EXPECT_EQ(pages[1][2], longest);
  for (const TPage& page : pages) {
    EXPECT_TRUE(page[0].starts_with(CodePageGlyphsToUtf8(ClassRec.ClassName.View()))) << page[0];
    const std::string text = Joined(page);
    EXPECT_NE(text.find(longest + " Übungen ±"), std::string::npos) << text;
    EXPECT_NE(text.find("Ωmega ≤ ∞ ░▒▓ Übungen ±"), std::string::npos) << text;
  }
  // Every font is embedded: pdffonts' "emb" column says yes.
  const std::vector<std::string> fonts = Split(ShellOutput("pdffonts " + ShellQuoted(pdf)), "\n");
  ASSERT_GT(fonts.size(), 3u);
  for (std::size_t i = 2; i < fonts.size() && !fonts[i].empty(); ++i) {
    const std::vector<std::string> words = Words(fonts[i]);
    ASSERT_GE(words.size(), 5u) << fonts[i];
    EXPECT_EQ(words[words.size() - 5], "yes") << fonts[i];
  }
}

// A term of 60 assignments, all of them owed, still fits its one page.
TEST_F(ProgressReportTest, SixtyAssignmentsOwedOnOnePage) {
  BuildFullClass(Open);
  for (int16_t a = 1; a <= MaxAssignments; ++a) ClassRec.Term(1).Score(1, a) = NoScore;
  const std::string pdf = Report(1, TProgressOptions{1, TPaper::Letter, Day});
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  const std::vector<TPage> pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const TPage owed = Section(pages[0], "Missing work", [](const std::string&) { return false; });
  ASSERT_EQ(owed.size(), 60u);
  for (int16_t a = 1; a <= MaxAssignments; ++a) {
    const TAssignmentRec& assignment = ClassRec.Term(1).Assignment(a);
    const std::string name = assignment.Name.Str();
    EXPECT_EQ(owed[static_cast<std::size_t>(a - 1)],
              name + " " + std::to_string(assignment.PointsPossible) + " points");
    EXPECT_NE(std::find(pages[0].begin(), pages[0].end(),
                        name + " " + ClassRec.Category(assignment.Category).Name.Str() +
                            " missing " + std::to_string(assignment.PointsPossible)),
              pages[0].end())
        << name;
  }
}

// A saved report is the stream's bytes; a failed save says why and leaves nothing behind.
TEST_F(ProgressReportTest, SavedWholeOrNotAtAll) {
  BuildBiology(Open);
  const TProgressOptions options{{}, TPaper::Letter, Day};
  std::ostringstream stream;
  ASSERT_TRUE(WriteProgressReport(ClassRec, 2, options, stream));
  ASSERT_TRUE(stream.str().starts_with("%PDF-"));
  const std::string path = Path("Biology.pdf");
  WriteFile(path, "an older report");
  EXPECT_TRUE(SaveProgressReport(Host, ClassRec, 2, options, path));
  EXPECT_EQ(ReadFile(path), stream.str());
  EXPECT_FALSE(SaveProgressReport(Host, ClassRec, 2, options, Path("no folder/Biology.pdf")));
  EXPECT_EQ(Host.Log.back(), "ShowErrorBox:MS/DOS Error 3");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Scratch.Path),
                          std::filesystem::directory_iterator()),
            1);

  // A stream that takes nothing, and a class without students, give no report.
  std::ostringstream refusing;
  refusing.setstate(std::ios::badbit);
  EXPECT_FALSE(WriteProgressReport(ClassRec, 2, options, refusing));
  ClassRec.NumStudents = 0;
  std::ostringstream empty;
  EXPECT_FALSE(WriteProgressReport(ClassRec, 2, options, empty));
  EXPECT_EQ(empty.str(), "");
}

TEST(StudentFileName, SafeInAnyFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Abbott, Grace", "Abbott_Grace"},
      {"O'Neill, Declan", "O_Neill_Declan"},
      {"Smith-Jones, Al", "Smith-Jones_Al"},
      {"../../etc/passwd", "etc_passwd"},
      {".profile", "profile"},
      {"-rf", "rf"},
      {"a/b\\c:d*e", "a_b_c_d_e"},
      {"  Lee ,, Al  ", "Lee_Al"},
      {"Müller, Zoë", "Müller_Zoë"},
      {"Ωmega ½ ☺", "Ωmega"},
      {"☺ ♥", "Student_7"},
      {"", "Student_7"},
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(StudentFileName(Utf8ToCodePage(name), 7), file) << name;
  }
}

// Names that come out the same, also but for letter case, are told apart in roster order.
TEST(StudentFileName, NoTwoStudentsShareAFile) {
  TClassRecord record;
  TClassBuilder b(record, "Class");
  for (const char* name : {"Lee, Al", "LEE, AL", "Lee  Al", "Lee, Al-2", "Kim"}) b.Student(name);
  EXPECT_EQ(StudentFileNames(record, ".pdf"),
            (std::vector<std::string>{"Lee_Al.pdf", "LEE_AL-2.pdf", "Lee_Al-3.pdf",
                                      "Lee_Al-2-2.pdf", "Kim.pdf"}));
}

// A file for each student, named after the student, holding the student's page alone.
TEST_F(ProgressReportTest, OneFilePerStudentInItsOwnFolder) {
  BuildBiology(Open);
  std::vector<std::string> told;
  const auto tell = [&](const std::string& path) { told.push_back(path); };
  const std::string folder = Path("Biology reports");
  ASSERT_TRUE(
      SaveProgressReports(Host, ClassRec, 2, TProgressOptions{{}, TPaper::A4, Day}, folder, tell));
  EXPECT_EQ(told, (std::vector<std::string>{folder, folder + "/Abel_Ann.pdf",
                                            folder + "/Brook_Ben.pdf"}));
  for (int16_t s = 1; s <= 2; ++s) {
    const std::vector<TPage> pages = Pages(told[static_cast<std::size_t>(s)]);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][2], ClassRec.StudentName(s).Str());
  }

  // Into a folder that is there already, for the one student asked for.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  told.clear();
  EXPECT_TRUE(
      SaveProgressReports(Host, ClassRec, 2, TProgressOptions{2, TPaper::A4, Day}, folder, tell));
  EXPECT_EQ(told, (std::vector<std::string>{folder, folder + "/Brook_Ben.pdf"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);

  // A folder that cannot be made is the failure, named before it is shown.
  told.clear();
  EXPECT_FALSE(SaveProgressReports(Host, ClassRec, 2, TProgressOptions{{}, TPaper::A4, Day},
                                   Path("no such/folder"), tell));
  EXPECT_EQ(told, std::vector<std::string>{Path("no such/folder")});
  EXPECT_EQ(Host.Log.back(), "ShowErrorBox:MS/DOS Error 3");
}

// The printer gets the PDF's very bytes, a command through its pipe as a file has them appended:
// no probe line, no form feed, nothing turned into UTF-8.
TEST_F(ProgressReportTest, PrintedAsThePdfItIs) {
  BuildBiology(Open);
  const TProgressOptions options{{}, TPaper::Letter, Day};
  std::ostringstream pdf;
  ASSERT_TRUE(WriteProgressReport(ClassRec, 2, options, pdf));
  const std::string file = Path("printer.out");
  const std::string piped = Path("piped.pdf");
  const TPrinterTarget targets[] = {
      {TPrinterTarget::TKind::File, file, -1},
      {TPrinterTarget::TKind::Command, "cat >" + ShellQuoted(piped), -1}};
  for (const TPrinterTarget& target : targets) {
    RoutePrinter(target);
    EXPECT_TRUE(PrintProgressReport(Host, ClassRec, 2, options));
  }
  RoutePrinter(std::nullopt);
  EXPECT_EQ(ReadFile(file), pdf.str());
  EXPECT_EQ(ReadFile(piped), pdf.str());
}

}  // namespace
