#include "workflow/progress_report_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "dialog_fixture.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_builder.h"
#include "reports/locale_paper.h"
#include "reports/progress_report.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"

namespace {

constexpr std::chrono::year_month_day Day{std::chrono::year{2026}, std::chrono::month{12},
                                          std::chrono::day{22}};

// The Biology class, saved as BIO.TY in a scratch folder, on its second student.
class TProgressBench : public TDialogsBench {
 public:
  TProgressBench() {
    BuildBiology(Open);
    ClassFileName = Scratch.Path + "/BIO.TY";
  }

  void Ask() { ProgressReport(host, Open, 2, Day); }

  // The PDF of the student, or of the whole class, as the report itself writes it.
  std::string Pdf(std::optional<int16_t> student) const {
    std::ostringstream pdf;
    EXPECT_TRUE(WriteProgressReport(ClassRec, CurrentTerm,
                                    TProgressOptions{student, LocalePaper(), Day}, pdf));
    return pdf.str();
  }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  TScratchDir Scratch{false};
};

class ProgressDialogTest : public ::testing::Test, public TProgressBench {};

TEST_F(ProgressDialogTest, OffersTheHighlightedStudentsFileWithAHintForEachControl) {
  term.Then([&] {
    ExpectDialog(44, {
                         "╔═[■]════════ Progress report ═════════════╗",
                         "║                                          ║",
                         "║     Report on                            ║",
                         "║     (•) Student  Brook, Ben              ║",
                         "║     ( ) Whole class, 2 students          ║",
                         "║                                          ║",
                         "║     Send it to                           ║",
                         "║     ( ) Printer                          ║",
                         "║     (•) PDF file in the class folder     ║",
                         "║                                          ║",
                         "║     PDF file name                        ║",
                         "║     Brook_Ben.pdf                        ║",
                         "║                                          ║",
                         "║            OK    ▄     Cancel  ▄         ║",
                         "║          ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀         ║",
                         "║                                          ║",
                         "╚══════════════════════════════════════════╝",
                     });
  });
  const std::vector<std::pair<uint16_t, std::string>> moves = {
      {kbNoKey, "Report on the highlighted student alone"},
      {kbDown, "Report on every student, a page each"},
      {kbTab, "Save the report as a PDF in the class folder"},
      {kbUp, "Send the report to the printer"},
      {kbTab, "Save the report as a PDF in the class folder"},
      {kbTab, "Press ENTER to accept, ESC to cancel"},
  };
  for (const auto& [key, hint] : moves) {
    if (key != kbNoKey) term.Key(key);
    term.Then([&, hint = hint] { EXPECT_EQ(Hint(), hint); });
  }
  term.Key(kbEsc);
  Ask();
  ExpectScriptDone();
  EXPECT_EQ(host.Log, std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::is_empty(Scratch.Path));
}

// The files of the scratch folder after the dialog, each with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadFile(entry.path().string());
  }
  return files;
}

TEST(ProgressDialog, EachChoiceGoesWhereItSaysAndTheMessageLineSaysSo) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    std::optional<int16_t> student;  // whom the PDF written is on
    std::string file;                // where it went
    std::string log;
  };
  const std::string wholeClass = "SetSheetMessage:Saved BIO.pdf (2 pages)";
  const std::vector<Case> cases = {
      {"the student into the file offered",
       {K(kbEnter)},
       2,
       "Brook_Ben.pdf",
       "SetSheetMessage:Saved Brook_Ben.pdf (1 page)"},
      {"the class into the class file's name", {T("w"), K(kbEnter)}, {}, "BIO.pdf", wholeClass},
      {"the name offered follows the choice back",
       {T("w"), T("s"), K(kbEnter)},
       2,
       "Brook_Ben.pdf",
       "SetSheetMessage:Saved Brook_Ben.pdf (1 page)"},
      {"a name typed stays when the choice changes",
       {K(kbTab), K(kbTab), T("family.pdf"), K(kbAltW), K(kbEnter)},
       {},
       "family.pdf",
       "SetSheetMessage:Saved family.pdf (2 pages)"},
      {"the student to the printer",
       {K(kbAltP), K(kbEnter)},
       2,
       "printer.out",
       "SetSheetMessage:Sent to the printer (1 page)"},
      {"the class to the printer",
       {K(kbDown), K(kbTab), K(kbUp), K(kbEnter)},
       {},
       "printer.out",
       "SetSheetMessage:Sent to the printer (2 pages)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSavedVariable printer("TALLYRA_PRINTER");
    TProgressBench bench;
    setenv("TALLYRA_PRINTER", bench.Path("printer.out").c_str(), 1);
    bench.Play(c.script);
    bench.Ask();
    bench.ExpectScriptDone();
    EXPECT_EQ(FilesIn(bench.Scratch.Path),
              (std::map<std::string, std::string>{{c.file, bench.Pdf(c.student)}}));
    EXPECT_EQ(bench.host.Log, std::vector<std::string>{c.log});
  }
}

// A class never saved has no file name to give the whole class's report.
TEST(ProgressDialog, AClassNeverSavedOffersProgressForTheWholeClass) {
  TProgressBench bench;
  bench.ClassFileName.clear();
  bench.term.Key(kbDown);
  bench.term.Then([&] {
    EXPECT_EQ(bench.DialogRows(44, 17)[11], "║     Progress.pdf                         ║");
  });
  bench.term.Key(kbEsc);
  bench.Ask();
  bench.ExpectScriptDone();
}

// The code page's letters of a name are shown as the screen shows them and saved in UTF-8, the
// file named as the families' files are.
TEST(ProgressDialog, AnAccentedNameGivesTheFileItsOwnLetters) {
  TProgressBench bench;
  TClassBuilder(bench.ClassRec).Student("M\x81ller, J\x81rgen");
  bench.CurrentTerm = 2;
  bench.term.Then([&] {
    EXPECT_EQ(bench.DialogRows(44, 17)[11], "║     Müller_Jürgen.pdf                    ║");
  });
  bench.term.Key(kbEnter);
  ProgressReport(bench.host, bench.Open, 3, Day);
  EXPECT_EQ(FilesIn(bench.Scratch.Path),
            (std::map<std::string, std::string>{{"Müller_Jürgen.pdf", bench.Pdf(3)}}));
}

// A name that is no file of the class's folder is refused with the dialog open as it was; Esc
// then writes nothing.
TEST(ProgressDialog, ANameWithAFolderInItIsRefusedAndKept) {
  const std::string refused = "ShowErrorBox:A file name only, without / and not . or ..";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"../up.pdf", refused},  {"sub/in.pdf", refused},
      {"/tmp/x.pdf", refused}, {"..", refused},
      {".", refused},          {"", "ShowErrorBox:Enter a name for the PDF file"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    TProgressBench bench;
    bench.Play({K(kbTab), K(kbTab), K(kbDel), T(name), K(kbEnter)});
    bench.term.Then([&, name = name] {
      const std::vector<std::string> rows = bench.DialogRows(44, 17);
      EXPECT_EQ(rows[11], "║     " + name + std::string(37 - name.size(), ' ') + "║");
      EXPECT_EQ(bench.Focused()->GetHelpCtx(), hcProgressFileName);
    });
    bench.term.Key(kbEsc);
    bench.Ask();
    bench.ExpectScriptDone();
    EXPECT_EQ(bench.host.Log, std::vector<std::string>{message});
    EXPECT_TRUE(std::filesystem::is_empty(bench.Scratch.Path));
  }
}

// A name typed without ".pdf" at its end gets it, so that a report never takes the place of the
// class file or of anything else in the folder that is no PDF.
TEST(ProgressDialog, ANameWithoutThePdfEndingGetsIt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"BIO.TY", "BIO.TY.pdf"}, {"Notes", "Notes.pdf"}, {"TERM.PDF", "TERM.PDF"}};
  for (const auto& [typed, saved] : cases) {
    SCOPED_TRACE(typed);
    TProgressBench bench;
    WriteFile(bench.Path("BIO.TY"), "the class");
    bench.Play({K(kbTab), K(kbTab), K(kbDel), T(typed), K(kbEnter)});
    bench.Ask();
    bench.ExpectScriptDone();
    EXPECT_EQ(bench.host.Log,
              std::vector<std::string>{"SetSheetMessage:Saved " + saved + " (1 page)"});
    EXPECT_EQ(ReadFile(bench.Path(saved)), bench.Pdf(2));
    EXPECT_EQ(ReadFile(bench.Path("BIO.TY")), "the class");
  }
}

// A file already there is replaced only on Yes; No goes back to the dialog with the file as it
// was.
TEST(ProgressDialog, AFileThereIsReplacedOnlyWhenTheTeacherSaysSo) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    TProgressBench bench;
    WriteFile(bench.Path("Brook_Ben.pdf"), "last month's report");
    bench.host.ReplaceAnswer = yes;
    bench.term.Key(kbEnter);
    if (!yes) {
      bench.term.Then([&] {
        EXPECT_EQ(bench.DialogRows(44, 17)[11], "║     Brook_Ben.pdf                        ║");
      });
      bench.term.Key(kbEsc);
    }
    bench.Ask();
    bench.ExpectScriptDone();
    std::vector<std::string> log = {"ConfirmReplace:Brook_Ben.pdf"};
    if (yes) log.push_back("SetSheetMessage:Saved Brook_Ben.pdf (1 page)");
    EXPECT_EQ(bench.host.Log, log);
    EXPECT_EQ(ReadFile(bench.Path("Brook_Ben.pdf")), yes ? bench.Pdf(2) : "last month's report");
  }
}

// Failures show through the host as the other reports' do, and nothing says it was done.
TEST(ProgressDialog, AFailureIsShownAndNotCalledDone) {
  TSavedVariable printer("TALLYRA_PRINTER");
  setenv("TALLYRA_PRINTER", "|exit 3", 1);
  TProgressBench bench;
  bench.Play({K(kbAltP), K(kbEnter)});
  bench.Ask();
  bench.ExpectScriptDone();
  EXPECT_EQ(bench.host.Log,
            (std::vector<std::string>{"SetSheetMessage:",
                                      "ShowErrorBox:Error 28 - Printer is off-line"}));
  ASSERT_EQ(bench.host.Told.size(), 1u);
}

}  // namespace
