// The build installed with `cmake --install`, as an administrator would install it, into a
// folder of the test's own.
#pragma once

#include <set>
#include <string>

#include "support/shell_command.h"

// Every file an installation holds, below its prefix.
inline const std::set<std::string> InstalledFiles = {
    "bin/tallyra",
    "bin/tallyra-report",
    "bin/tallyra-roster",
    "share/tallyra/TALYRA.HLP",
    "share/man/man1/tallyra.1",
    "share/man/man1/tallyra-report.1",
    "share/man/man1/tallyra-roster.1",
    "share/doc/tallyra/README.md",
    "share/doc/tallyra/help_file_format.md",
    "share/doc/tallyra/SAMPLE.TY",
};

// Installs the build under `prefix`, itself under `destDir` when that is given; empty when it
// went well, else what the installer said.
inline std::string InstallBuild(const std::string& prefix, const std::string& destDir = "") {
  const std::string environment = destDir.empty() ? "" : "DESTDIR=" + ShellQuoted(destDir) + " ";
  int status = 0;
  const std::string said =
      ShellOutput(environment + ShellQuoted(TALLYRA_CMAKE) + " --install " +
                      ShellQuoted(TALLYRA_BUILD_DIR) + " --prefix " + ShellQuoted(prefix) + " 2>&1",
                  &status);
  return status == 0 ? "" : said;
}
