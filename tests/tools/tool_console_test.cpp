// What a tool says of a failed file or printer step: its name, the file as its caller named it,
// the reason, then the code.
#include "tools/console/tool_console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "data/io_check.h"
#include "support/io_failure_cases.h"

namespace {

// Standard error, caught while it lives.
class TCaughtErrors {
 public:
  TCaughtErrors() : previous_(std::cerr.rdbuf(caught_.rdbuf())) {}
  ~TCaughtErrors() { std::cerr.rdbuf(previous_); }
  TCaughtErrors(const TCaughtErrors&) = delete;
  TCaughtErrors& operator=(const TCaughtErrors&) = delete;
  std::string Take() { return std::exchange(caught_, std::ostringstream()).str(); }

 private:
  std::ostringstream caught_;
  std::streambuf* previous_;
};

TEST(ToolConsoleHost, EveryCodeIsToldOnOneLineWithTheReasonFirstAndTheCodeAfter) {
  for (const char* program : {"tallyra-report", "tallyra-roster"}) {
    const TToolConsole console(program, "usage: the tool");
    TConsoleHost host(console);
    for (const TIOFailureCase& c : IOFailureCases()) {
      host.AboutFile(c.Given);
      TCaughtErrors errors;
      SetIOFailure(c.Failure);
      EXPECT_EQ(CheckIOError(host), c.Failure.Code);
      EXPECT_EQ(errors.Take(), std::string(program) + ": " + c.Tool + "\n") << program;
    }
  }
}

}  // namespace
