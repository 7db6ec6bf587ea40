// What a teacher waits for on the largest class the gradebook holds: the grades a grade sheet
// redraw computes, the year grades, each printed report, the progress reports, opening and saving
// the class file, and taking back a dropped student and dropping it again.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/quiet_host.h"
#include "data/roster.h"
#include "fixtures/full_class.h"
#include "grading/term_grades.h"
#include "grading/year_grades.h"
#include "history/class_history.h"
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
  TOpenClass full;
  BuildFullClass(full, gradingMethod);
  const TClassRecord& record = full.ClassRec;
  for (auto _ : state) {
    for (int16_t s = 1; s <= record.NumStudents; ++s) {
      const int16_t percent = TermPercent(record, full.CurrentTerm, s);
      benchmark::DoNotOptimize(percent);
      benchmark::DoNotOptimize(LetterGrade(record, percent));
    }
  }
  state.SetItemsProcessed(state.iterations() * record.NumStudents);
}
BENCHMARK_CAPTURE(BM_GradeSheetGrades, total_points, gmTotalPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GradeSheetGrades, category_weights, gmCategoryWeights)
    ->Unit(benchmark::kMicrosecond);

// The letters of every term, both semesters and the final grade of every student.
void BM_YearGrades(benchmark::State& state) {
  TOpenClass full;
  BuildFullClass(full);
  const TClassRecord& record = full.ClassRec;
  for (auto _ : state) {
    for (int16_t s = 1; s <= record.NumStudents; ++s) {
      for (int16_t t = 1; t <= record.TermsPerYear; ++t) {
        benchmark::DoNotOptimize(LetterGrade(record, TermPercent(record, t, s)));
      }
      benchmark::DoNotOptimize(SemesterGrade(record, 1, s));
      benchmark::DoNotOptimize(SemesterGrade(record, 2, s));
      benchmark::DoNotOptimize(FinalGrade(record, s));
    }
  }
  state.SetItemsProcessed(state.iterations() * record.NumStudents);
}
BENCHMARK(BM_YearGrades)->Unit(benchmark::kMicrosecond);

// One report printed to a file, as TALLYRA_PRINTER=/path does; the file is emptied between
// runs so that it stays small, and its size after one run is the report's byte count.
using TReport = std::function<bool(TClassHost&, const TOpenClass&)>;

bool TermSummary(TClassHost& host, const TOpenClass& open) {
  return PrintTermSummary(host, open.ClassRec, open.CurrentTerm);
}
bool YearSummary(TClassHost& host, const TOpenClass& open) {
  return PrintYearSummary(host, open.ClassRec);
}
bool StudentGrades(TClassHost& host, const TOpenClass& open) {
  return PrintStudentGrades(host, open.ClassRec, open.CurrentTerm);
}
bool MissingWork(TClassHost& host, const TOpenClass& open) {
  return PrintMissingWork(host, open.ClassRec, open.CurrentTerm);
}

void BM_Report(benchmark::State& state, const TReport& report) {
  TScratchDir scratch;
  const std::string out = scratch.Path + "/printer.out";
  TOpenClass full;
  BuildFullClass(full);
  TQuietHost host;
  RoutePrinter(TPrinterTarget{TPrinterTarget::TKind::File, out});
  std::error_code ignored;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(out, ignored);
    state.ResumeTiming();
    if (!report(host, full)) {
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
BENCHMARK_CAPTURE(BM_Report, year_summary, YearSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, student_grades, StudentGrades)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, missing_work, MissingWork)->Unit(benchmark::kMicrosecond);

// The progress reports of the whole class, a page per student, as the PDF tallyra-report
// writes; `bytes` is the document's size.
void BM_ProgressReport(benchmark::State& state) {
  TOpenClass full;
  BuildFullClass(full);
  const TProgressOptions options{
      {},
      TPaper::Letter,
      std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                  std::chrono::day{22}}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream pdf;
    if (!WriteProgressReport(full.ClassRec, full.CurrentTerm, options, pdf)) {
      state.SkipWithError("the progress report cannot be made");
      break;
    }
    bytes = pdf.str().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["pages"] = static_cast<double>(full.ClassRec.NumStudents);
}
BENCHMARK(BM_ProgressReport)->Unit(benchmark::kMillisecond);

void BM_SaveClass(benchmark::State& state) {
  TScratchDir scratch;
  TQuietHost host;
  TOpenClass full;
  BuildFullClass(full);
  full.ClassFileName = scratch.Path + "/FULL.TY";
  full.ClassOpen = true;
  for (auto _ : state) {
    full.ClassChanged = true;
    if (!SaveClass(host, full).Done()) {
      state.SkipWithError("the class file cannot be saved");
      break;
    }
  }
}
BENCHMARK(BM_SaveClass)->Unit(benchmark::kMicrosecond);

void BM_LoadClass(benchmark::State& state) {
  TScratchDir scratch;
  TQuietHost host;
  TOpenClass full;
  BuildFullClass(full);
  const std::string path = scratch.Path + "/FULL.TY";
  full.ClassFileName = path;
  full.ClassOpen = true;
  if (!SaveClass(host, full).Done()) state.SkipWithError("the class file cannot be saved");
  for (auto _ : state) {
    full.ClassFileName = path;
    if (!LoadClass(host, full).Done()) {
      state.SkipWithError("the class file cannot be loaded");
      break;
    }
  }
}
BENCHMARK(BM_LoadClass)->Unit(benchmark::kMicrosecond);

// Undo and redo of the first student dropped from the full class: the rows of the 39 after it
// move back down, or up, in all four terms, 60 scores each. Only the one asked for is timed;
// `bytes` counts the record's bytes the drop changed.
void BM_DroppedStudent(benchmark::State& state, bool redo) {
  TOpenClass full;
  BuildFullClass(full);
  full.ClassOpen = true;
  TClassHistory history;
  full.Recorder = &history;
  history.ClassReplaced(full);
  const TClassRecord before = full.ClassRec;
  TQuietHost host;
  DropStudent(host, full, 1);
  const auto* a = reinterpret_cast<const unsigned char*>(&before);
  const auto* b = reinterpret_cast<const unsigned char*>(&full.ClassRec);
  int changed = 0;
  for (size_t i = 0; i < sizeof before; ++i) changed += a[i] != b[i] ? 1 : 0;
  for (auto _ : state) {
    if (redo) {
      state.PauseTiming();
      history.Undo(full);
      state.ResumeTiming();
      benchmark::DoNotOptimize(history.Redo(full));
    } else {
      benchmark::DoNotOptimize(history.Undo(full));
      state.PauseTiming();
      history.Redo(full);
      state.ResumeTiming();
    }
  }
  state.counters["bytes"] = changed;
}
BENCHMARK_CAPTURE(BM_DroppedStudent, undo, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DroppedStudent, redo, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
