// What a teacher waits for on the largest class the gradebook holds: the grades a grade sheet
// redraw computes, the year grades, each printed report, the progress reports, and opening and
// saving the class file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "fixtures/full_class.h"
#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "reports/missing_work.h"
#include "reports/printer_channel.h"
#include "reports/progress_report.h"
#include "reports/student_grades.h"
#include "reports/term_summary.h"
#include "reports/year_summary.h"
#include "support/scratch_dir.h"

namespace {

// Every student's term percentage and letter: what the grade sheet works out on each redraw.
void BM_GradeSheetGrades(benchmark::State& state, uint8_t gradingMethod) {
  BuildFullClass(gradingMethod);
  for (auto _ : state) {
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      const int16_t percent = TermPercent(ClassRec, CurrentTerm, s);
      benchmark::DoNotOptimize(percent);
      benchmark::DoNotOptimize(LetterGrade(ClassRec, percent));
    }
  }
  state.SetItemsProcessed(state.iterations() * ClassRec.NumStudents);
}
BENCHMARK_CAPTURE(BM_GradeSheetGrades, total_points, gmTotalPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GradeSheetGrades, category_weights, gmCategoryWeights)
    ->Unit(benchmark::kMicrosecond);

// The letters of every term, both semesters and the final grade of every student.
void BM_YearGrades(benchmark::State& state) {
  BuildFullClass();
  for (auto _ : state) {
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      for (int16_t t = 1; t <= ClassRec.TermsPerYear; ++t) {
        benchmark::DoNotOptimize(LetterGrade(ClassRec, TermPercent(ClassRec, t, s)));
      }
      benchmark::DoNotOptimize(SemesterGrade(ClassRec, 1, s));
      benchmark::DoNotOptimize(SemesterGrade(ClassRec, 2, s));
      benchmark::DoNotOptimize(FinalGrade(ClassRec, s));
    }
  }
  state.SetItemsProcessed(state.iterations() * ClassRec.NumStudents);
}
BENCHMARK(BM_YearGrades)->Unit(benchmark::kMicrosecond);

// One report printed to a file, as TALLYRA_PRINTER=/path does; the file is emptied between
// runs so that it stays small, and its size after one run is the report's byte count.
using TReport = std::function<bool(TClassHost&, const TClassRecord&)>;

bool TermSummary(TClassHost& host, const TClassRecord& record) {
  return PrintTermSummary(host, record, CurrentTerm);
}
bool StudentGrades(TClassHost& host, const TClassRecord& record) {
  return PrintStudentGrades(host, record, CurrentTerm);
}
bool MissingWork(TClassHost& host, const TClassRecord& record) {
  return PrintMissingWork(host, record, CurrentTerm);
}

void BM_Report(benchmark::State& state, const TReport& report) {
  TScratchDir scratch;
  const std::string out = scratch.Path + "/printer.out";
  BuildFullClass();
  TQuietHost host;
  RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::File, out});
  std::error_code ignored;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(out, ignored);
    state.ResumeTiming();
    if (!report(host, ClassRec)) {
      state.SkipWithError("the printer file cannot be written");
      break;
    }
  }
  RoutePrinter(std::nullopt);
  std::error_code failed;
  const auto size = std::filesystem::file_size(out, failed);
  const int64_t bytes = failed ? 0 : static_cast<int64_t>(size);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK_CAPTURE(BM_Report, term_summary, TermSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, year_summary, PrintYearSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, student_grades, StudentGrades)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, missing_work, MissingWork)->Unit(benchmark::kMicrosecond);

// The progress reports of the whole class, a page per student, as the PDF tallyra-report
// writes; `bytes` is the document's size.
void BM_ProgressReport(benchmark::State& state) {
  BuildFullClass();
  const TProgressOptions options{
      {},
      TPaper::Letter,
      std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                  std::chrono::day{22}}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream pdf;
    if (!WriteProgressReport(ClassRec, CurrentTerm, options, pdf)) {
      state.SkipWithError("the progress report cannot be made");
      break;
    }
    bytes = pdf.str().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["pages"] = static_cast<double>(ClassRec.NumStudents);
}
BENCHMARK(BM_ProgressReport)->Unit(benchmark::kMillisecond);

void BM_SaveClass(benchmark::State& state) {
  TScratchDir scratch;
  TQuietHost host;
  BuildFullClass();
  ClassFileName = scratch.Path + "/FULL.TY";
  ClassOpen = true;
  for (auto _ : state) {
    ClassChanged = true;
    SaveClass(host);
    if (ClassChanged) {
      state.SkipWithError("the class file cannot be saved");
      break;
    }
  }
  ClassOpen = false;
}
BENCHMARK(BM_SaveClass)->Unit(benchmark::kMicrosecond);

void BM_LoadClass(benchmark::State& state) {
  TScratchDir scratch;
  TQuietHost host;
  BuildFullClass();
  const std::string path = scratch.Path + "/FULL.TY";
  ClassFileName = path;
  ClassOpen = true;
  SaveClass(host);
  for (auto _ : state) {
    ClassFileName = path;
    LoadClass(host);
    if (!ClassOpen) {
      state.SkipWithError("the class file cannot be loaded");
      break;
    }
  }
  ClassOpen = false;
}
BENCHMARK(BM_LoadClass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
