/*
 * Sends reports and ready-made documents to one shared printer device. A report goes from
 * OpenPrinter through the line calls to a form feed, Finish and ClosePrinter. The line calls check
 * nothing themselves; an error waits for the check at the end. The route is state of the whole
 * program, read anew at each opening.
 */
#include "reports/printer_channel.h"

#include "data/io_check.h"

TPrinterDevice PrinterFile;

namespace {

std::optional<TPrinterTarget> route_;

constexpr std::string_view Margin = "     ";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view FormFeed = "\f";

}  // namespace

void RoutePrinter(std::optional<TPrinterTarget> target) {
  route_ = std::move(target);
}

bool OpenPrinter(TClassHost& host) {
  PrinterFile.Bind(route_ ? *route_ : PrnTarget());
  if (CheckIOError(host)) return false;
  PrinterFile.Rewrite();
  if (CheckIOError(host)) return false;
  // This probe finds a dead printer before the body runs, and is also the first of the three empty
  // lines on top.
  PrinterFile.WriteControl(LineEnd);
  if (CheckIOError(host)) {
    // Closed here, since a caller that gets false does not call ClosePrinter.
    ClosePrinter();
    return false;
  }
  return true;
}

void ClosePrinter() {
  PrinterFile.Close();
}

bool PrintReport(TClassHost& host, const std::function<void()>& body) {
  if (!OpenPrinter(host)) return false;
  PrintEmptyLine();
  PrintEmptyLine();
  body();
  PrinterFile.WriteControl(std::string(FormFeed) + std::string(LineEnd));
  // A spooler's refusal shows only in its exit status, so the device is finished before the
  // one check that reports any failure of the whole report.
  PrinterFile.Finish();
  const bool failed = CheckIOError(host) != 0;
  ClosePrinter();
  return !failed;
}

bool PrintDocument(TClassHost& host, std::string_view bytes) {
  PrinterFile.Bind(route_ ? *route_ : PrnTarget());
  if (CheckIOError(host)) return false;
  PrinterFile.Rewrite();
  if (CheckIOError(host)) return false;
  PrinterFile.WriteControl(bytes);
  PrinterFile.Finish();
  const bool failed = CheckIOError(host);
  ClosePrinter();
  return !failed;
}

void PrintLine(std::string_view text) {
  std::string line(Margin);
  line += text;
  PrinterFile.Write(line);
  PrinterFile.WriteControl(LineEnd);
}

void PrintEmptyLine() {
  PrinterFile.WriteControl(LineEnd);
}
