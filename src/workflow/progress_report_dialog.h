// The Progress report dialog of the Reports menu: the page of the highlighted student or a page
// for every student, to the printer or into a PDF file beside the class file.
#pragma once

#include <chrono>
#include <cstdint>

#include "data/class_host.h"
#include "data/open_class.h"

// Asks whom the report is on, `student` (counted from 1) or the whole class, and where it goes;
// OK reports on the current term, dated `date`, on the paper of the teacher's locale, and the
// message line says what went where. A file name with a folder in it is refused and a file that
// is there already is replaced only when the teacher says so, both with the dialog kept open as
// it was. A failure shows through the host; Esc does nothing. Does nothing while the class has
// no students.
void ProgressReport(TClassHost& host, const TOpenClass& open, int16_t student,
                    const std::chrono::year_month_day& date);
