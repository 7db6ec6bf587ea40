// The progress report: a page for each student, for the student and the family, as a PDF. Each
// page holds the term's assignments with the student's scores, the categories with their
// weights, the student's and the class's percentages in each, drawn as bars, the term grade and
// how it is worked out, the year so far and the work still owed. Every figure comes from the
// program's own grading and statistics.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "data/class_host.h"
#include "data/class_record.h"

enum class TPaper { A4, Letter };

struct TProgressOptions {
  // The one student to report on; none for every student of the roster, in roster order.
  std::optional<int16_t> Student;
  TPaper Paper = TPaper::Letter;
  // The day the pages carry.
  std::chrono::year_month_day Date{};
};

// Today, as the clock of the place says it: the day a report made now carries.
std::chrono::year_month_day Today();

// "22 December 2026".
std::string ReportDateText(const std::chrono::year_month_day& date);

// The PDF into a stream; whether the stream took all of it. A class without students has no
// pages and gives no PDF.
[[nodiscard]] bool WriteProgressReport(const TClassRecord& record, int16_t term,
                                       const TProgressOptions& options, std::ostream& out);
// The PDF as a file, written as a class file is saved: whole, or the old file stays as it was.
// A failure is shown through the host; returns whether the file was written.
bool SaveProgressReport(TClassHost& host, const TClassRecord& record, int16_t term,
                        const TProgressOptions& options, const std::string& path);
// A file for each student, or for the one student of the options, in the folder, which is made
// when it is not there: each named by StudentFileNames with ".pdf", to be mailed to the family.
// `starting` is told each file's path before it is written, so that an error can name it. Stops
// at the first failure, shown through the host; returns whether every file was written.
bool SaveProgressReports(TClassHost& host, const TClassRecord& record, int16_t term,
                         const TProgressOptions& options, const std::string& folder,
                         const std::function<void(const std::string& path)>& starting);
// The PDF to the printer, through the channel the printed reports use; a spooler (lp) or a
// command gets it through a pipe, a printer file has it appended.
bool PrintProgressReport(TClassHost& host, const TClassRecord& record, int16_t term,
                         const TProgressOptions& options);
