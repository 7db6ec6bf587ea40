// How the screenless tools talk to their caller: standard output written so that a failure can
// be told with its reason, errors as one line each on standard error led by the program's name,
// and the exit statuses scripts test for.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "data/quiet_host.h"
#include "tools/console/descriptor_output.h"

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

class TToolConsole {
 public:
  // Both texts must outlive the console; they are the program's own constants.
  TToolConsole(std::string_view program, std::string_view usage);
  TToolConsole(const TToolConsole&) = delete;
  TToolConsole& operator=(const TToolConsole&) = delete;

  std::ostream& Out() { return out_; }
  // The errno of standard output's first failed write; 0 while everything has gone.
  int OutputError() const { return buffer_.Error(); }

  // "program: subject: text", or "program: text" without a subject.
  void Error(std::string_view subject, std::string_view text) const;
  // A wrong command line, told on one line with the usage so that a script's log shows both;
  // returns ExitUsage.
  int UsageError(std::string_view problem) const;
  // Says why standard output failed: errno's words, or `text` where there is no errno. A closed
  // pipe ends the tool as quietly as any other, also where the signal for it is ignored.
  void OutputFailed(int err, std::string_view text = {}) const;
  // Flushes standard output; whether all of it went, having said why when not.
  bool Flush();
  // The answers to --help, the usage and `help`, and to --version, the program's version; each
  // gives the exit status.
  int ShowHelp(std::string_view help);
  int ShowVersion();

 private:
  std::string_view program_;
  std::string_view usage_;
  TDescriptorOutput buffer_;
  std::ostream out_;
};

// The class file's errors reach the caller as the console's error lines, naming the file, the
// reason first and the code after it; a tool has no error box, and the screen's other requests
// mean nothing here.
class TConsoleHost : public TQuietHost {
 public:
  explicit TConsoleHost(const TToolConsole& console) : console_(console) {}

  void TellIOFailure(const TIOFailure& failure) override;

  // What the following errors are about: a class file by its name as the caller gave it, or
  // nothing in particular (the printer).
  void AboutFile(std::string_view name) { subject_ = name; }
  void AboutNothing() { subject_.clear(); }

 protected:
  const TToolConsole& console_;

 private:
  std::string subject_;
};
