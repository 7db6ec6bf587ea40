/*
 * Sends a tool's results through a stream over the standard output descriptor and its errors
 * straight to standard error. Flush is where a failed write is turned into an error line, and the
 * help and version answers take their exit status from it.
 */
#include "tools/console/tool_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/io_error_text.h"

// buffer_ is declared before out_, so it exists before the stream is given its address and
// outlives the stream.
TToolConsole::TToolConsole(std::string_view program, std::string_view usage)
    : program_(program), usage_(usage), buffer_(STDOUT_FILENO), out_(&buffer_) {}

void TToolConsole::Error(std::string_view subject, std::string_view text) const {
  std::cerr << program_ << ": ";
  if (!subject.empty()) std::cerr << subject << ": ";
  std::cerr << text << '\n';
}

int TToolConsole::UsageError(std::string_view problem) const {
  std::cerr << program_ << ": " << problem << "; " << usage_ << '\n';
  return ExitUsage;
}

void TToolConsole::OutputFailed(int err, std::string_view text) const {
  if (err == EPIPE) return;
  std::cerr << program_ << ": cannot write standard output: "
            << (err != 0 ? std::string_view(std::strerror(err)) : text) << '\n';
}

bool TToolConsole::Flush() {
  out_.flush();
  // The buffer's kept errno decides, so a write that failed before this call is told too.
  if (OutputError() == 0) return true;
  OutputFailed(OutputError());
  return false;
}

int TToolConsole::ShowHelp(std::string_view help) {
  out_ << usage_ << "\n\n" << help;
  return Flush() ? EXIT_SUCCESS : ExitFailure;
}

int TToolConsole::ShowVersion() {
  out_ << program_ << " 1.1\n";
  return Flush() ? EXIT_SUCCESS : ExitFailure;
}

void TConsoleHost::TellIOFailure(const TIOFailure& failure) {
  console_.Error({}, IOFailureToolLine(failure, subject_));
}
