// tallyra-report: a class file's printed reports, its grade sheet and year grades as CSV and a
// term's statistics, without the screen. It reads the class through the program's own loader
// and prints through the program's own report code, so its bytes are the ones a printer gets.
#include <unistd.h>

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
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/student_grades.h"
#include "reports/term_statistics_report.h"
#include "reports/term_summary.h"
#include "reports/year_grades_csv.h"
#include "reports/year_summary.h"
#include "text/number_text.h"
#include "tools/console/command_line.h"
#include "tools/console/tool_console.h"

namespace {

constexpr std::string_view ProgramName = "tallyra-report";

constexpr std::string_view Usage =
    "usage: tallyra-report [--term N] [--print] [--csv] "
    "term|year|grades|missing|csv|year-csv|stats CLASS.TY";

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
    "            the same of the students' term percentages; how many have each letter. A mean,\n"
    "            and the median of an even count, is a whole number rounded down\n"
    "\n"
    "  --term N  the term to report on; without it, the term Tallyra opens the class on\n"
    "  --print   send the report to the printer (TALLYRA_PRINTER) instead of standard output,\n"
    "            which gets the exact printer bytes, or UTF-8 text when it is a terminal\n"
    "  --csv     stats as CSV for a spreadsheet instead of a table\n";

// Where the tool's words go.
TToolConsole Console(ProgramName, Usage);

// A report on standard output fails as standard output does, so its failure is told with the
// reason the printer device kept for it.
class TReportHost : public TConsoleHost {
 public:
  using TConsoleHost::TConsoleHost;

  void TellIOFailure(const TIOFailure& failure) override {
    if (!toOutput_) return TConsoleHost::TellIOFailure(failure);
    console_.OutputFailed(PrinterFile.WriteErrno(), IOErrorText(failure.Code));
  }

  void AboutOutput() { toOutput_ = true; }

 private:
  bool toOutput_ = false;
};

struct TReportKind {
  std::string_view Name;
  // A printed report of the term, for the printer or as the printer's bytes on standard
  // output; false when it failed, having said why.
  bool (*Print)(TClassHost& host, const TClassRecord& record, int16_t term);
  // Text for standard output alone; `csv` asks for the CSV form of a report that has two.
  void (*Write)(const TClassRecord& record, int16_t term, bool csv, std::ostream& out);
  bool HasCsvForm;
};

bool PrintYear(TClassHost& host, const TClassRecord& record, int16_t) {
  return PrintYearSummary(host, record);
}

void WriteGradeSheet(const TClassRecord& record, int16_t term, bool, std::ostream& out) {
  WriteGradeSheetCsv(record, term, out);
}

void WriteYearGrades(const TClassRecord& record, int16_t, bool, std::ostream& out) {
  WriteYearGradesCsv(record, out);
}

void WriteStatistics(const TClassRecord& record, int16_t term, bool csv, std::ostream& out) {
  if (csv) {
    WriteTermStatisticsCsv(record, term, out);
  } else {
    WriteTermStatistics(record, term, out);
  }
}

constexpr TReportKind ReportKinds[] = {
    {"term", PrintTermSummary, nullptr, false},     {"year", PrintYear, nullptr, false},
    {"grades", PrintStudentGrades, nullptr, false}, {"missing", PrintMissingWork, nullptr, false},
    {"csv", nullptr, WriteGradeSheet, false},       {"year-csv", nullptr, WriteYearGrades, false},
    {"stats", nullptr, WriteStatistics, true},
};

const TReportKind* ReportNamed(std::string_view name) {
  for (const TReportKind& kind : ReportKinds) {
    if (kind.Name == name) return &kind;
  }
  return nullptr;
}

struct TRequest {
  const TReportKind* Kind = nullptr;
  std::string ClassFile;
  std::optional<int> Term;
  bool Print = false;
  bool Csv = false;
};

// The request of a command line, or the exit status of a line that is answered at once: help,
// the version, or a usage error.
std::variant<TRequest, int> ParseRequest(int argc, char** argv) {
  TRequest request;
  std::optional<std::string_view> termText;
  const TCommandOption options[] = {
      Switch("--print", request.Print),
      Switch("--csv", request.Csv),
      {"--term", true,
       [&](std::optional<std::string_view> value) {
         termText = value;
         return std::string(value ? "" : "--term needs a term number");
       }},
  };
  const std::variant<std::vector<std::string_view>, int> line = ReadCommandLine(
      argc, argv, options, {2, "one report and one class file only, not "}, Console, Help);
  if (const int* status = std::get_if<int>(&line)) return *status;
  const std::vector<std::string_view>& words = std::get<std::vector<std::string_view>>(line);
  if (words.empty()) return Console.UsageError("no report named");
  if (words.size() == 1) return Console.UsageError("no class file named");
  // An empty name would be taken for the current folder.
  if (words[1].empty()) return Console.UsageError("the class file name is empty");
  request.Kind = ReportNamed(words[0]);
  if (request.Kind == nullptr) return Console.UsageError("unknown report " + std::string(words[0]));
  if (request.Print && request.Kind->Print == nullptr) {
    return Console.UsageError(std::string(words[0]) + " is not printed");
  }
  if (request.Csv && !request.Kind->HasCsvForm) {
    return Console.UsageError("--csv is for stats, not " + std::string(words[0]));
  }
  request.ClassFile = words[1];
  if (termText) {
    request.Term = NumberFromText(*termText);
    if (!request.Term) return Console.UsageError("--term needs a term number");
  }
  return request;
}

int RunRequest(const TRequest& request) {
  TReportHost host(Console);
  host.AboutFile(request.ClassFile);
  TOpenClass open;
  open.ClassFileName = request.ClassFile;
  if (!LoadClass(host, open, TClassAccess::ReadOnly).Done()) return ExitFailure;
  const TClassRecord& record = open.ClassRec;
  // Without --term the report is on the term the class opens on.
  int16_t term = open.CurrentTerm;
  if (request.Term) {
    if (*request.Term < 1 || *request.Term > record.TermsPerYear) {
      return Console.UsageError(request.ClassFile + ": this class has terms 1 to " +
                                std::to_string(record.TermsPerYear));
    }
    term = static_cast<int16_t>(*request.Term);
  }
  if (request.Kind->Write != nullptr) {
    request.Kind->Write(record, term, request.Csv, Console.Out());
    return Console.Flush() ? EXIT_SUCCESS : ExitFailure;
  }
  host.AboutNothing();
  if (!request.Print) {
    RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::Stream, "", STDOUT_FILENO});
    host.AboutOutput();
  }
  return request.Kind->Print(host, record, term) ? EXIT_SUCCESS : ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  const std::variant<TRequest, int> parsed = ParseRequest(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  return RunRequest(std::get<TRequest>(parsed));
}
