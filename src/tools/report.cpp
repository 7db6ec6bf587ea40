// tallyra-report: a class file's printed reports and its grade sheet as CSV, without the screen.
// It reads the class through the program's own loader and prints through the program's own
// report code, so its bytes are the ones a printer gets.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "reports/grade_sheet_csv.h"
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"

namespace {

constexpr std::string_view Usage =
    "usage: tallyra-report [--term N] [--print] term|year|grades|missing|csv CLASS.TY";

constexpr std::string_view Help =
    "Prints a Tallyra class file's reports without the screen.\n"
    "\n"
    "  term      the term summary: every student's grade and the letter distribution\n"
    "  year      the year summary: the letters of every term and the year grades\n"
    "  grades    every student's scores with category and overall grades\n"
    "  missing   the work each student is missing\n"
    "  csv       the term's grade sheet as CSV (UTF-8, for a spreadsheet)\n"
    "\n"
    "  --term N  the term to report on; without it, the term Tallyra opens the class on\n"
    "  --print   send the report to the printer (TALLYRA_PRINTER) instead of standard output,\n"
    "            which gets the exact printer bytes\n";

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Errors go to standard error as the one line the program's message box shows; the screen's
// other requests mean nothing here.
class TConsoleHost : public TQuietHost {
 public:
  void ShowErrorBox(std::string_view text) override { std::cerr << text << '\n'; }
};

struct TRequest {
  std::string Report;
  std::string ClassFile;
  std::optional<int> Term;
  bool Print = false;
};

// One line, so that a script's log shows the reason and the usage together.
int UsageError(std::string_view problem = {}) {
  if (!problem.empty()) std::cerr << "tallyra-report: " << problem << "; ";
  std::cerr << Usage << '\n';
  return ExitUsage;
}

// Takes one or two digits and nothing else, so the result lies between 0 and 99 and cannot
// overflow: "12" goes from 1 to 1 * 10 + 2. Whether the class has such a term is checked in main
// once the class is loaded.
std::optional<int> TermNumber(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int term = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    term = term * 10 + (c - '0');
  }
  return term;
}

using TReport = bool (*)(TClassHost&, const TClassRecord&, int16_t);

// Fits the year summary to TReport; it covers every term, so the term is dropped.
bool PrintYear(TClassHost& host, const TClassRecord& record, int16_t) {
  return PrintYearSummary(host, record);
}

// Gives null for csv as well as for an unknown name, since csv does not go through the printer
// code; main tells the two apart.
TReport ReportNamed(std::string_view name) {
  if (name == "term") return PrintTermSummary;
  if (name == "year") return PrintYear;
  if (name == "grades") return PrintStudentGrades;
  if (name == "missing") return PrintMissingWork;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  TRequest request;
  std::optional<std::string_view> termText;
  int words = 0;
  // Options and words may be mixed in any order. The arguments are answered as they are reached,
  // so a mistake before --help is told instead of the help.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::cout << Usage << "\n\n" << Help;
      return EXIT_SUCCESS;
    }
    if (arg == "--version") {
      std::cout << "tallyra-report 1.1\n";
      return EXIT_SUCCESS;
    }
    if (arg == "--print") {
      request.Print = true;
    } else if (arg == "--term") {
      // The next argument is taken as the value whatever it looks like, even if it starts with a
      // dash.
      if (++i == argc) return UsageError("--term needs a term number");
      termText = argv[i];
    } else if (arg.starts_with("--term=")) {
      // The 7 is the length of "--term=". With nothing after it termText is set but empty, which
      // TermNumber refuses, so it does not pass for a missing option.
      termText = arg.substr(7);
    } else if (arg.starts_with("-") && arg != "-") {
      return UsageError("unknown option " + std::string(arg));
    } else if (words == 0) {
      request.Report = arg, ++words;
    } else if (words == 1) {
      request.ClassFile = arg, ++words;
    } else {
      return UsageError();
    }
  }
  if (words != 2) return UsageError();
  const TReport report = ReportNamed(request.Report);
  if (report == nullptr && request.Report != "csv") {
    return UsageError("unknown report " + request.Report);
  }
  // Unknown names have been turned away above, so a null report means csv from here on.
  if (report == nullptr && request.Print) return UsageError("csv is not printed");
  if (termText) {
    request.Term = TermNumber(*termText);
    if (!request.Term) return UsageError("--term needs a term number");
  }

  TConsoleHost host;
  // The class travels through shared variables: the name must be set before LoadClass, and
  // ClassOpen, ClassRec and CurrentTerm are read only after it.
  ClassFileName = request.ClassFile;
  LoadClass(host, TClassAccess::ReadOnly);
  if (!ClassOpen) return ExitFailure;
  // Without --term the report is on the term the class opens on.
  int16_t term = CurrentTerm;
  if (request.Term) {
    // The upper limit comes from the class, so this usage error can only be told after loading:
    // with four terms, 0 and 5 are both refused.
    if (*request.Term < 1 || *request.Term > ClassRec.TermsPerYear) {
      return UsageError("this class has terms 1 to " + std::to_string(ClassRec.TermsPerYear));
    }
    term = static_cast<int16_t>(*request.Term);
  }

  // The CSV goes straight to the output stream and never touches the printer route.
  if (report == nullptr) {
    if (WriteGradeSheetCsv(ClassRec, term, std::cout)) return EXIT_SUCCESS;
    std::cerr << "tallyra-report: standard output cannot be written\n";
    return ExitFailure;
  }
  // The route has to be set before the report runs. With --print it is left as it stands, and the
  // report goes to the printer.
  if (!request.Print)
    RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::Stream, "", STDOUT_FILENO});
  return report(host, ClassRec, term) ? EXIT_SUCCESS : ExitFailure;
}
