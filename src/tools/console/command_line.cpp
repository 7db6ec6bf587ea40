#include "tools/console/command_line.h"

bool TCommandLine::TakeOption(std::string_view option, std::optional<std::string_view>& value) {
  const std::string_view word = Word();
  if (!word.starts_with(option)) return false;
  if (word.size() == option.size()) {
    value = Next() ? std::optional(Word()) : std::nullopt;
    return true;
  }
  if (word[option.size()] != '=') return false;
  value = word.substr(option.size() + 1);
  return true;
}
