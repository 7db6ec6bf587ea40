// A screenless tool run as a teacher's shell or a script runs it, in a scratch folder that keeps
// what it wrote on standard output and standard error.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

class TToolRun {
 public:
  // The folder must outlive the runs.
  TToolRun(const char* program, const std::string& folder) : program_(program), folder_(folder) {}

  // How a run is set up that a shell line cannot set up: standard output on a descriptor of the
  // test's, a working directory held open, SIGPIPE ignored as some callers leave it.
  struct TSetup {
    int Out = -1;
    int Folder = -1;
    bool PipeSignalIgnored = false;
  };

  // A run's status is its exit status, or 128 and the signal that ended it, as shells give it.
  TRun RunTo(const TSetup& setup, const std::vector<std::string>& args) const {
    const pid_t child = fork();
    if (child == 0) {
      const int err = open(Path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int in = open("/dev/null", O_RDONLY);
      if (err < 0 || in < 0 || dup2(setup.Out, 1) < 0 || dup2(err, 2) < 0 || dup2(in, 0) < 0) {
        _exit(126);
      }
      if (setup.Folder >= 0 && fchdir(setup.Folder) != 0) _exit(126);
      std::signal(SIGPIPE, setup.PipeSignalIgnored ? SIG_IGN : SIG_DFL);
      std::vector<char*> argv = {const_cast<char*>(program_)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), "",
            ReadFile(Path("stderr"))};
  }

  // The words as they are, whatever they hold, in the working directory `folder` when one is
  // given; standard output kept.
  TRun Run(const std::vector<std::string>& args, int folder = -1) const {
    const int out = open(Path("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    TRun run = RunTo({.Out = out, .Folder = folder}, args);
    close(out);
    run.Out = ReadFile(Path("stdout"));
    return run;
  }

  // A shell line, with variables set before it.
  TRun Run(const std::string& args, const std::string& environment = "") const {
    const std::string command = environment + " '" + program_ + "' " + args + " >'" +
                                Path("stdout") + "' 2>'" + Path("stderr") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Path("stdout")),
            ReadFile(Path("stderr"))};
  }

 private:
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  const char* program_;
  std::string folder_;
};

// A command line refused as a script's log shows it: exit status 2, nothing on standard output,
// and one line on standard error, led by the program's name, that gives the usage beginning with
// `usage`. `shown` tells which line it was.
inline void ExpectUsageError(const TRun& run, const std::string& program, const std::string& usage,
                             const std::string& shown) {
  EXPECT_EQ(run.Status, 2) << shown;
  EXPECT_EQ(run.Out, "") << shown;
  EXPECT_TRUE(run.Err.starts_with(program + ": ")) << shown << ": " << run.Err;
  EXPECT_NE(run.Err.find("; " + usage), std::string::npos) << shown;
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
}
