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
void ComputeEveryGrade(const TClassRecord& record) {
  for (int16_t t = 1; t <= record.TermsPerYear; ++t) {
    for (int16_t s = 1; s <= record.NumStudents; ++s) {
      for (int16_t c = 1; c <= NumCategories; ++c) CategoryPercent(record, t, s, c);
      PointsPercent(record, t, s);
      WeightedPercent(record, t, s);
      LetterGrade(record, TermPercent(record, t, s));
    }
  }
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    SemesterGrade(record, 1, s);
    SemesterGrade(record, 2, s);
    FinalGrade(record, s);
  }
}

// The printer file is always writable, so a report that fails, or leaves a code pending, is a
// fault of the report.
void Check(bool printed) {
  if (!printed || IOPending()) abort();
}

void PrintEverything(TClassHost& host, const TOpenClass& open, const std::string& folder) {
  const TClassRecord& record = open.ClassRec;
  const std::string printer = folder + "/printer.out";
  const std::string csv = folder + "/sheet.csv";
  for (int16_t t = 1; t <= record.TermsPerYear; ++t) {
    std::ofstream sheet(csv, std::ios::binary | std::ios::trunc);
    if (!WriteGradeSheetCsv(record, t, sheet)) abort();
  }
  // The term reports print the term the class opens on: any term is that one for some input,
  // and printing each would make every run four times as slow.
  RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::File, printer});
  Check(PrintTermSummary(host, record, open.CurrentTerm));
  Check(PrintStudentGrades(host, record, open.CurrentTerm));
  Check(PrintMissingWork(host, record, open.CurrentTerm));
  Check(PrintYearSummary(host, record));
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
  TOpenClass open;
  open.ClassFileName = path;
  const bool loaded = LoadClass(host, open).Done();
  if (IOPending() || loaded != open.ClassOpen) abort();
  if (!loaded) return 0;
  ComputeEveryGrade(open.ClassRec);
  PrintEverything(host, open, folder.Path);
  return 0;
}
