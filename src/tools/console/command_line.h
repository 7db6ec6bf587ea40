// A tool's command line: long options, each alone or with its value as one word ("--term=2")
// or as two ("--term 2"), and short ones of a letter ("-o P.pdf", "-oP.pdf"), among the names
// the tool works on, all in the order given. "-" alone is a name, and "--" ends the options, so
// that a name may begin with "-".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/console/tool_console.h"

struct TCommandOption {
  std::string_view Name;  // "--term", or "-o" for a short option
  bool TakesValue = false;
  // What the option does with its value, which is none for an option without one, or for one
  // that the line ends after; the problem with it, or empty when there is none.
  std::function<std::string(std::optional<std::string_view> value)> Take;
};

// An option without a value that turns `on` on.
TCommandOption Switch(std::string_view name, bool& on);

// How many names a line may hold, and the words before a name past them in the usage error
// ("one report and one class file only, not ").
struct TCommandNames {
  std::size_t Most = 0;
  std::string_view TooMany;
};

// The names of the command line, or the exit status of a line that is answered at once:
// --help and --version, which every tool answers, or a usage error. An option is known only as
// it is spelled, never by a shortening of its name. Read once in a run.
std::variant<std::vector<std::string_view>, int> ReadCommandLine(
    int argc, char** argv, std::span<const TCommandOption> options, const TCommandNames& names,
    TToolConsole& console, std::string_view help);
