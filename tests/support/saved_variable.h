// Keeps an environment variable as it was before the test, whatever the test sets it to.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

class TSavedVariable {
 public:
  explicit TSavedVariable(const char* name) : Name(name) {
    if (const char* value = getenv(name)) Value = value;
  }
  ~TSavedVariable() {
    if (Value) {
      setenv(Name, Value->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }
  TSavedVariable(const TSavedVariable&) = delete;
  TSavedVariable& operator=(const TSavedVariable&) = delete;

 private:
  const char* Name;
  std::optional<std::string> Value;
};
