// Any bytes as a class file. What the loader lets through goes on through every grade, the CSV
// of every term and all four reports, so no file that opens can make them misbehave.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "platform/io_result.h"
#include "reports/grade_sheet_csv.h"
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "support/scratch_dir.h"

namespace {

// Every grade of every term, for the sanitizers to watch; what the values are is the tests'
// business.
void ComputeEveryGrade() {
  for (int16_t t = 1; t <= ClassRec.TermsPerYear; ++t) {
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      for (int16_t c = 1; c <= NumCategories; ++c) CategoryPercent(t, s, c);
      PointsPercent(t, s);
      WeightedPercent(t, s);
      LetterGrade(TermPercent(t, s));
    }
  }
  for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
    SemesterGrade(1, s);
    SemesterGrade(2, s);
    FinalGrade(s);
  }
}

// The printer file is always writable, so a report that fails, or leaves a code pending, is a
// fault of the report.
void Print(bool (*report)(TClassHost&), TClassHost& host) {
  if (!report(host) || IOPending()) abort();
}

void PrintEverything(TClassHost& host, const std::string& folder) {
  const std::string printer = folder + "/printer.out";
  const std::string csv = folder + "/sheet.csv";
  for (int16_t t = 1; t <= ClassRec.TermsPerYear; ++t) {
    std::ofstream sheet(csv, std::ios::binary | std::ios::trunc);
    if (!WriteGradeSheetCsv(t, sheet)) abort();
  }
  // The term reports print the term the class opens on: any term is that one for some input,
  // and printing each would make every run four times as slow.
  RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::File, printer});
  Print(PrintTermSummary, host);
  Print(PrintStudentGrades, host);
  Print(PrintMissingWork, host);
  Print(PrintYearSummary, host);
  RoutePrinter(std::nullopt);
  std::remove(printer.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The run's own folder: not entered, since the fuzzer's corpus paths are relative.
  static const TScratchDir folder(false);
  if (!folder.Ready) abort();
  const std::string path = folder.Path + "/FUZZ.TY";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) abort();
  }
  TQuietHost host;
  ClassFileName = path;
  LoadClass(host);
  if (IOPending()) abort();
  if (!ClassOpen) return 0;
  ComputeEveryGrade();
  PrintEverything(host, folder.Path);
  ClassOpen = false;
  return 0;
}
