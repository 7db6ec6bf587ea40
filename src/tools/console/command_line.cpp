#include "tools/console/command_line.h"

#include <getopt.h>

namespace {

// getopt_long gives an option the number it stands at in the table plus this, so that none is
// taken for a name (1), an unknown option ('?') or a missing value (':').
constexpr int FirstOptionCode = 0x100;

// The option a word spells, without its "=VALUE".
std::string_view SpelledOption(std::string_view word) {
  return word.substr(0, word.find('='));
}

}  // namespace

TCommandOption Switch(std::string_view name, bool& on) {
  return {name, false, [&on](std::optional<std::string_view>) {
            on = true;
            return std::string();
          }};
}

std::variant<std::vector<std::string_view>, int> ReadCommandLine(
    int argc, char** argv, std::span<const TCommandOption> options, const TCommandNames& names,
    TToolConsole& console, std::string_view help) {
  constexpr std::string_view HelpOption = "--help";
  constexpr std::string_view VersionOption = "--version";
  // Every option as it is spelled, --help and --version last; its code is its place here.
  std::vector<std::string> spelled;
  for (const TCommandOption& o : options) spelled.emplace_back(o.Name);
  spelled.emplace_back(HelpOption);
  spelled.emplace_back(VersionOption);
  const auto isShort = [](std::string_view name) { return name.size() == 2 && name[1] != '-'; };
  std::string shortOptions = "-:";
  std::vector<option> table;
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    const bool takesValue = i < options.size() && options[i].TakesValue;
    const std::string& name = spelled[i];
    if (isShort(name)) {
      shortOptions += name[1];
      if (takesValue) shortOptions += ':';
      continue;
    }
    table.push_back({name.c_str() + 2, takesValue ? required_argument : no_argument, nullptr,
                     FirstOptionCode + static_cast<int>(i)});
  }
  table.push_back({});
  // The place of the option a code of getopt_long stands for; a letter is a short option's.
  const auto placeOf = [&](int code) {
    if (code >= FirstOptionCode) return code - FirstOptionCode;
    for (std::size_t i = 0; i < spelled.size(); ++i) {
      if (isShort(spelled[i]) && spelled[i][1] == code) return static_cast<int>(i);
    }
    return -1;
  };

  std::vector<std::string_view> words;
  // Whether the name has its place; a usage error told when not.
  const auto takeName = [&](std::string_view name) {
    if (words.size() < names.Most) {
      words.push_back(name);
      return true;
    }
    console.UsageError(std::string(names.TooMany) + std::string(name));
    return false;
  };
  // The messages are the tool's own; "-" first keeps every word in its place among the
  // options, so that the first fault of the line is the one told, and ":" tells a missing value
  // from an unknown option.
  opterr = 0;
  for (;;) {
    // In order, and with no short option to run on in one word, the word at fault is the one
    // getopt_long starts on.
    const int at = optind;
    const int code = getopt_long(argc, argv, shortOptions.c_str(), table.data(), nullptr);
    if (code == -1) break;
    if (code == 1) {
      if (!takeName(optarg)) return ExitUsage;
      continue;
    }
    const std::string_view word = argv[at];
    const int index = code == '?' ? -1 : placeOf(code == ':' ? optopt : code);
    // getopt_long also takes a shortening of a name, which in a script would come to mean
    // another option, or none, once an option is added that begins the same way. A short
    // option may carry its value in its word: "-oP.pdf".
    if (index < 0 || index >= static_cast<int>(spelled.size()) ||
        (isShort(spelled[index]) ? !word.starts_with(spelled[index])
                                 : SpelledOption(word) != spelled[index])) {
      return console.UsageError("unknown option " + std::string(word));
    }
    if (index == static_cast<int>(options.size())) return console.ShowHelp(help);
    if (index > static_cast<int>(options.size())) return console.ShowVersion();
    const std::string problem = options[index].Take(
        code == ':' || optarg == nullptr ? std::nullopt : std::optional<std::string_view>(optarg));
    if (!problem.empty()) return console.UsageError(problem);
  }
  // The names after "--".
  for (; optind < argc; ++optind) {
    if (!takeName(argv[optind])) return ExitUsage;
  }
  return words;
}
