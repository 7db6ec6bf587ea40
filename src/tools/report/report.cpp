// tallyra-report: a class file's printed reports, its grade sheet and year grades as CSV, a
// term's statistics and the students' progress reports as PDF, without the screen. It reads the
// class through the program's own loader and prints through the program's own report code, so its
// bytes are the ones a printer gets.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/class_file.h"
#include "platform/io_error_text.h"
#include "reports/grade_sheet_csv.h"
#include "reports/locale_paper.h"
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/progress_report.h"
#include "reports/student_grades.h"
#include "reports/term_statistics_report.h"
#include "reports/term_summary.h"
#include "reports/year_grades_csv.h"
#include "reports/year_summary.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "text/number_text.h"
#include "tools/console/command_line.h"
#include "tools/console/tool_console.h"

namespace {

constexpr std::string_view ProgramName = "tallyra-report";

constexpr std::string_view Usage =
    "usage: tallyra-report [--term N] [--print | --text] [--csv] [--bom] [--details] "
    "[--student NAME] [--paper a4|letter] [-o FILE.pdf | --split FOLDER] "
    "term|year|grades|missing|csv|year-csv|stats|progress CLASS.TY";

constexpr std::string_view Help =
    "Prints a Tallyra class file's reports without the screen.\n"
    "\n"
    "  term      the term summary: every student's grade and the letter distribution\n"
    "  year      the year summary: the letters of every term and the year grades\n"
    "  grades    every student's scores with category and overall grades\n"
    "  missing   the work each student is missing\n"
    "  csv       the term's grade sheet as CSV (UTF-8, for a spreadsheet)\n"
    "  year-csv  every student's term percentages and letters, semester and final grades as\n"
    "            CSV, for the school's student information system\n"
    "  stats     how the term went: for each assignment the scores entered and missing, their\n"
    "            mean, median, lowest and highest, and the mean as a percentage of the points;\n"
    "            the same of the students' term percentages; how many have each letter. Means\n"
    "            and medians have one decimal; a bonus assignment is never missing\n"
    "  progress  a PDF page for each student, for the family: the term's assignments and\n"
    "            scores, the categories against the class's means, the term grade and how it\n"
    "            is worked out, the year so far and the missing work\n"
    "\n"
    "  --term N  the term to report on; without it, the term Tallyra opens the class on\n"
    "  --print   send the report to the printer (TALLYRA_PRINTER) instead of standard output,\n"
    "            which gets the exact printer bytes, or UTF-8 text when it is a terminal\n"
    "  --text    term, year, grades or missing on standard output as plain text: UTF-8, lines\n"
    "            ended by LF alone, no form feed; for a pipe, a file or mail\n"
    "  --csv     stats as CSV for a spreadsheet instead of a table\n"
    "  --bom     the CSV led by the UTF-8 byte-order mark, which a spreadsheet program on a\n"
    "            desktop needs to read its letters right; a script does without it\n"
    "  --details csv with two more header rows, each assignment's points possible and its\n"
    "            category\n"
    "  --student NAME     progress for that student alone, named as in the class\n"
    "  --paper a4|letter  progress on that paper; without it, the locale's (LC_PAPER), else\n"
    "                     US Letter\n"
    "  -o FILE.pdf        progress into that file instead of standard output\n"
    "  --split FOLDER     progress as a file for each student in FOLDER, named after the\n"
    "                     student, to mail to each family\n";

// This name has no row in ReportKinds; ParseRequest knows it by itself and leaves the request's
// Kind null for it.
constexpr std::string_view ProgressName = "progress";

// Where the tool's words go.
TToolConsole toolConsole_(ProgramName, Usage);

// A report on standard output fails as standard output does, so its failure is told with the
// reason the printer device kept for it.
class TReportHost : public TConsoleHost {
 public:
  using TConsoleHost::TConsoleHost;

  // Until AboutOutput is called a failure is told with the subject set last, a file or nothing.
  // After it, the errno kept by the printer file is told, with the text of the failure's code for
  // when that errno is 0; a closed pipe then ends the tool without a word.
  void TellIOFailure(const TIOFailure& failure) override {
    if (!toOutput_) return TConsoleHost::TellIOFailure(failure);
    console_.OutputFailed(PrinterFile.WriteErrno(), IOErrorText(failure.Code));
  }

  // A switch with no way back, so it is to be thrown only once the class is loaded; otherwise a
  // failure to read the class would be told as one of standard output.
  void AboutOutput() { toOutput_ = true; }

 private:
  bool toOutput_ = false;
};

// How a text for standard output alone is asked for.
struct TTextForm {
  bool Csv = false;      // the CSV form of a report that has two
  bool Details = false;  // the grade sheet's header rows of points and categories
};

// Whether a text for standard output is CSV: not at all, always, or when asked for.
enum class TCsvForm { None, Only, Either };

// One row of the report table. Each row sets exactly one of Print and Write: RunRequest calls
// Write when it is there and Print otherwise, and ParseRequest refuses --print and --text where
// Print is null.
struct TReportKind {
  std::string_view Name;
  // A printed report of the term, for the printer or as the printer's bytes on standard
  // output; false when it failed, having said why.
  bool (*Print)(TClassHost& host, const TClassRecord& record, int16_t term);
  // Text for standard output alone.
  void (*Write)(const TClassRecord& record, int16_t term, const TTextForm& form, std::ostream& out);
  // Either alone accepts --csv; --bom is accepted with Only, and with Either once --csv is given.
  TCsvForm Csv;
  bool HasDetails;
};

bool PrintYear(TClassHost& host, const TClassRecord& record, int16_t) {
  return PrintYearSummary(host, record);
}

void WriteGradeSheet(const TClassRecord& record, int16_t term, const TTextForm& form,
                     std::ostream& out) {
  WriteGradeSheetCsv(record, term, out, form.Details);
}

// Neither the term nor the form matters here. A --term given with year-csv is still checked
// against the class but changes nothing in the output.
void WriteYearGrades(const TClassRecord& record, int16_t, const TTextForm&, std::ostream& out) {
  WriteYearGradesCsv(record, out);
}

// The one writer that looks at form.Csv, matching the one row marked Either.
void WriteStatistics(const TClassRecord& record, int16_t term, const TTextForm& form,
                     std::ostream& out) {
  if (form.Csv) {
    WriteTermStatisticsCsv(record, term, out);
  } else {
    WriteTermStatistics(record, term, out);
  }
}

// A new report needs a row here, and the usage, the help and the messages in ParseRequest that
// list report names have to follow it.
constexpr TReportKind ReportKinds[] = {
    {"term", PrintTermSummary, nullptr, TCsvForm::None, false},
    {"year", PrintYear, nullptr, TCsvForm::None, false},
    {"grades", PrintStudentGrades, nullptr, TCsvForm::None, false},
    {"missing", PrintMissingWork, nullptr, TCsvForm::None, false},
    {"csv", nullptr, WriteGradeSheet, TCsvForm::Only, true},
    {"year-csv", nullptr, WriteYearGrades, TCsvForm::Only, false},
    {"stats", nullptr, WriteStatistics, TCsvForm::Either, false},
};

// U+FEFF in UTF-8. It counts as a mark only as the very first bytes, so it is written before the
// report.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The name must match exactly, case included. Null is also the answer for progress, so the caller
// checks for that before calling a name unknown. The pointer stays good, as the table lives as
// long as the program.
const TReportKind* ReportNamed(std::string_view name) {
  for (const TReportKind& kind : ReportKinds) {
    if (kind.Name == name) return &kind;
  }
  return nullptr;
}

// Filled and cross-checked by ParseRequest, so RunRequest can rely on the options fitting the
// report. What depends on the class itself, the term's range and the student's name, is still
// unchecked here.
struct TRequest {
  // None for the progress report, which is a PDF.
  const TReportKind* Kind = nullptr;
  std::string ClassFile;
  std::optional<int> Term;
  bool Print = false;
  bool Text = false;
  bool Bom = false;
  TTextForm Form;
  // As typed, in UTF-8; it is matched to the roster only after the class is loaded.
  std::optional<std::string> Student;
  TPaper Paper = TPaper::Letter;
  std::optional<std::string> Output;
  std::optional<std::string> Split;
};

// An option that keeps its value, and says `missing` when it has none.
TCommandOption ValueOption(std::string_view name, std::optional<std::string>& value,
                           std::string_view missing) {
  // The handler keeps a reference to value, so the variable must outlive the option. An empty
  // string returned means no problem; any other is the message to tell.
  return {name, true, [&value, missing](std::optional<std::string_view> given) {
            if (!given) return std::string(missing);
            value = std::string(*given);
            return std::string();
          }};
}

// What a progress report's options allow, or the problem with them.
std::string ProgressProblem(const TRequest& request, std::string_view report,
                            const std::optional<std::string>& paper) {
  // --print is not in this list because printed reports take it as well.
  const std::pair<std::string_view, bool> only[] = {{"--student", request.Student.has_value()},
                                                    {"--paper", paper.has_value()},
                                                    {"-o", request.Output.has_value()},
                                                    {"--split", request.Split.has_value()}};
  if (request.Kind != nullptr) {
    for (const auto& [option, given] : only) {
      if (given) return std::string(option) + " is for progress, not " + std::string(report);
    }
    return {};
  }
  // These shape text output, which a PDF has no use for; they are refused rather than ignored.
  const std::pair<std::string_view, bool> textOnly[] = {{"--text", request.Text},
                                                        {"--csv", request.Form.Csv},
                                                        {"--bom", request.Bom},
                                                        {"--details", request.Form.Details}};
  for (const auto& [option, given] : textOnly) {
    if (given) return std::string(option) + " is not for progress";
  }
  // Each flag counts as 0 or 1, so -o with --split makes 2 and is refused. A sum of 0 passes here
  // and means standard output.
  if (int(request.Output.has_value()) + int(request.Split.has_value()) + int(request.Print) > 1) {
    return "progress goes to one of -o, --split and --print";
  }
  // An option given with an empty value differs from one not given; only the first is a mistake.
  if ((request.Output && request.Output->empty()) || (request.Split && request.Split->empty())) {
    return "the name after -o or --split is empty";
  }
  // Case does not matter: "A4", "a4" and "Letter" all pass. ParseRequest relies on this check when
  // it takes whatever is not A4 for Letter.
  if (paper && UpperAscii(*paper) != "A4" && UpperAscii(*paper) != "LETTER") {
    return "--paper is a4 or letter, not " + *paper;
  }
  // A PDF would only garble a terminal.
  if (!request.Output && !request.Split && !request.Print && isatty(STDOUT_FILENO)) {
    return "progress is a PDF: name a file with -o, a folder with --split, or --print it";
  }
  return {};
}

// The request of a command line, or the exit status of a line that is answered at once: help,
// the version, or a usage error.
std::variant<TRequest, int> ParseRequest(int argc, char** argv) {
  TRequest request;
  // Kept as text until the whole line has been read, so a bad number is told after an unknown
  // report or a clash of options.
  std::optional<std::string_view> termText;
  std::optional<std::string> paper;
  // The options write into request, termText and paper by reference, so these must be declared
  // first and stay in place while the line is read.
  const TCommandOption options[] = {
      Switch("--print", request.Print),
      Switch("--text", request.Text),
      Switch("--csv", request.Form.Csv),
      Switch("--bom", request.Bom),
      Switch("--details", request.Form.Details),
      {"--term", true,
       [&](std::optional<std::string_view> value) {
         termText = value;
         return std::string(value ? "" : "--term needs a term number");
       }},
      ValueOption("--student", request.Student, "--student needs a student's name"),
      ValueOption("--paper", paper, "--paper needs a4 or letter"),
      ValueOption("-o", request.Output, "-o needs a file name"),
      ValueOption("--split", request.Split, "--split needs a folder"),
  };
  const std::variant<std::vector<std::string_view>, int> line = ReadCommandLine(
      argc, argv, options, {2, "one report and one class file only, not "}, toolConsole_, Help);
  // An exit status here means the line has been answered already; there is nothing more to say.
  if (const int* status = std::get_if<int>(&line)) return *status;
  const std::vector<std::string_view>& words = std::get<std::vector<std::string_view>>(line);
  if (words.empty()) return toolConsole_.UsageError("no report named");
  if (words.size() == 1) return toolConsole_.UsageError("no class file named");
  // An empty name would be taken for the current folder.
  if (words[1].empty()) return toolConsole_.UsageError("the class file name is empty");
  const std::string report(words[0]);
  request.Kind = ReportNamed(report);
  if (request.Kind == nullptr && report != ProgressName) {
    return toolConsole_.UsageError("unknown report " + report);
  }
  // Must come before the paper is chosen, and covers both sides: progress options on another
  // report, and text options on progress.
  if (const std::string problem = ProgressProblem(request, report, paper); !problem.empty()) {
    return toolConsole_.UsageError(problem);
  }
  // No --paper leaves the choice to the locale. Otherwise only a4 or letter in some case can have
  // come this far.
  request.Paper = !paper ? LocalePaper() : UpperAscii(*paper) == "A4" ? TPaper::A4 : TPaper::Letter;
  request.ClassFile = words[1];
  if (termText) {
    // Only the form of the number is checked here; RunRequest compares it with the class's terms.
    // It is done before the return below because progress takes a term too.
    request.Term = NumberFromText(*termText);
    if (!request.Term) return toolConsole_.UsageError("--term needs a term number");
  }
  // Progress is fully checked by now, and the checks that follow all read through Kind, which is
  // null for it.
  if (request.Kind == nullptr) return request;
  if (request.Print && request.Kind->Print == nullptr) {
    return toolConsole_.UsageError(report + " is not printed");
  }
  if (request.Form.Csv && request.Kind->Csv != TCsvForm::Either) {
    return toolConsole_.UsageError("--csv is for stats, not " + report);
  }
  // Plain text is made by the same Print functions sent to another kind of target, so a report
  // without one has no such form.
  if (request.Text && request.Kind->Print == nullptr) {
    return toolConsole_.UsageError("--text is for term, year, grades and missing, not " + report);
  }
  if (request.Text && request.Print) return toolConsole_.UsageError("--text or --print, not both");
  // True for csv and year-csv, and for stats with --csv; false for plain stats and the printed
  // reports.
  const bool csv = request.Kind->Csv == TCsvForm::Only ||
                   (request.Kind->Csv == TCsvForm::Either && request.Form.Csv);
  if (request.Bom && !csv) {
    // For stats the message ends in "not stats without --csv", as the report would take the mark
    // in its other form.
    return toolConsole_.UsageError("--bom is for csv, year-csv and stats --csv, not " + report +
                                   (request.Kind->Csv == TCsvForm::Either ? " without --csv" : ""));
  }
  if (request.Form.Details && !request.Kind->HasDetails) {
    return toolConsole_.UsageError("--details is for csv, not " + report);
  }
  return request;
}

// The student the name stands for: as the roster spells it, or else the one student whose name
// differs from it in the case of its letters alone.
std::optional<int16_t> StudentNamed(const TClassRecord& record, const std::string& name) {
  // The roster is compared in the code page, so the UTF-8 name is converted once before the loop.
  const std::string wanted = Utf8ToCodePage(name);
  std::optional<int16_t> alike;
  int alikeCount = 0;
  // Students are numbered from 1, with NumStudents the last.
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    const std::string_view roster = record.StudentName(s).View();
    // An exact match wins at once, even after a lookalike. With "ANN" and "Ann" on the roster,
    // "Ann" gives the second, while "ann" is like both and gives none.
    if (roster == wanted) return s;
    if (UpperAscii(roster) == UpperAscii(wanted)) {
      alike = s;
      ++alikeCount;
    }
  }
  return alikeCount == 1 ? alike : std::nullopt;
}

// Sends the progress report to a file, a folder, the printer or standard output. ParseRequest lets
// at most one of the first three through, so the order of the tests below does not matter.
int RunProgress(const TRequest& request, TReportHost& host, const TClassRecord& record,
                int16_t term) {
  if (record.NumStudents < 1) {
    toolConsole_.Error(request.ClassFile, "the class has no students");
    return ExitFailure;
  }
  TProgressOptions options{std::nullopt, request.Paper, Today()};
  if (request.Student) {
    options.Student = StudentNamed(record, *request.Student);
    // An empty Student stands for the whole class, so a name that was not found has to stop here;
    // going on would make a report for everyone.
    if (!options.Student) {
      return toolConsole_.UsageError(request.ClassFile + ": no student named " + *request.Student);
    }
  }
  if (request.Output) {
    // The host was still about the class file; from here a failure concerns the file being
    // written, and its line must name that one.
    host.AboutFile(*request.Output);
    return SaveProgressReport(host, record, term, options, *request.Output) ? EXIT_SUCCESS
                                                                            : ExitFailure;
  }
  if (request.Split) {
    // The callback moves the host's subject on to each path it is given, so a failure names the
    // student's file concerned and not the folder.
    const bool saved = SaveProgressReports(host, record, term, options, *request.Split,
                                           [&](const std::string& path) { host.AboutFile(path); });
    return saved ? EXIT_SUCCESS : ExitFailure;
  }
  if (request.Print) {
    // The printer has no file name, so its errors are told without a subject.
    host.AboutNothing();
    return PrintProgressReport(host, record, term, options) ? EXIT_SUCCESS : ExitFailure;
  }
  // The flush follows even when the report was not made: it tells a failed output itself, and the
  // line after needs both answers to avoid a second message.
  const bool made = WriteProgressReport(record, term, options, toolConsole_.Out());
  const bool flushed = toolConsole_.Flush();
  // A failed output has been told already; anything else is the PDF's own failure.
  if (!made && flushed) toolConsole_.Error("", "the progress report could not be made");
  return made && flushed ? EXIT_SUCCESS : ExitFailure;
}

// Loads the class, settles the term and hands over to one of three paths: progress, text written
// to standard output, or a printed report. The host's subject is changed along the way, so each
// failure is told about the thing then being read or written.
int RunRequest(const TRequest& request) {
  TReportHost host(toolConsole_);
  host.AboutFile(request.ClassFile);
  TOpenClass open;
  open.ClassFileName = request.ClassFile;
  if (!LoadClass(host, open, TClassAccess::ReadOnly).Done()) return ExitFailure;
  // A reference into open, which therefore has to live until the report is done.
  const TClassRecord& record = open.ClassRec;
  // Without --term the report is on the term the class opens on.
  int16_t term = open.CurrentTerm;
  if (request.Term) {
    // Compared as an int before it is narrowed: 65537 cast to int16_t first would become 1 and
    // pass as a term.
    if (*request.Term < 1 || *request.Term > record.TermsPerYear) {
      return toolConsole_.UsageError(request.ClassFile + ": this class has terms 1 to " +
                                     std::to_string(record.TermsPerYear));
    }
    term = static_cast<int16_t>(*request.Term);
  }
  if (request.Kind == nullptr) return RunProgress(request, host, record, term);
  if (request.Kind->Write != nullptr) {
    // Goes out ahead of the report's first byte; ParseRequest has let --bom through only where the
    // output is CSV.
    if (request.Bom) toolConsole_.Out() << ByteOrderMark;
    request.Kind->Write(record, term, request.Form, toolConsole_.Out());
    return toolConsole_.Flush() ? EXIT_SUCCESS : ExitFailure;
  }
  // The class has been read, so an error from here on is no longer about its file.
  host.AboutNothing();
  if (!request.Print) {
    // Must be in place before Print runs, which knows nothing of the target. With --print the
    // route is left alone.
    RoutePrinter(TPrinterTarget{
        request.Text ? TPrinterTarget::TKind::TextStream : TPrinterTarget::TKind::Stream, "",
        STDOUT_FILENO});
    // Goes with the route just set: the printer code's failures are now those of standard output.
    host.AboutOutput();
  }
  return request.Kind->Print(host, record, term) ? EXIT_SUCCESS : ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  const std::variant<TRequest, int> parsed = ParseRequest(argc, argv);
  // The variant holds an int only when the line has been answered, so the request is certain to be
  // there for the call below.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  return RunRequest(std::get<TRequest>(parsed));
}
