// The words of a tool's command line, one at a time. An option that takes a value may be
// written as two words, "--term 2", or as one, "--term=2".
#pragma once

#include <optional>
#include <string_view>

class TCommandLine {
 public:
  TCommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}

  // Moves to the next word; false when there is none left.
  bool Next() { return ++index_ < argc_; }
  std::string_view Word() const { return argv_[index_]; }

  // Whether the word is `option` ("--term"), alone or with "=VALUE"; `value` then gets the
  // value, which alone is the next word, or nullopt when the line ends after the option.
  bool TakeOption(std::string_view option, std::optional<std::string_view>& value);
  // Whether the word is an option rather than a name; "-" alone is a name.
  bool IsOption() const { return Word().starts_with('-') && Word() != "-"; }

 private:
  int argc_;
  char** argv_;
  int index_ = 0;
};
