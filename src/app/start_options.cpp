/*
 * Sorts the command line's words into options, class files and the rest in one pass, and leaves
 * acting on them to the caller.
 */
#include "app/start_options.h"

#include <string_view>

#include "platform/class_file_search.h"
#include "text/ascii_case.h"

TStartOptions ReadStartOptions(int argc, const char* const* argv, const char* mouseVariable) {
  TStartOptions options;
  // Case is ignored, so off and Off count as OFF; any other value leaves the mouse on.
  options.Mouse = mouseVariable == nullptr || UpperAscii(mouseVariable) != "OFF";
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // With a.ty b.ty the first fills ClassFile and the second SecondClassFile.
    if (!word.starts_with("--") && HasClassExtension(word)) {
      (options.ClassFile.empty() ? options.ClassFile : options.SecondClassFile) = word;
    } else if (!word.starts_with("--")) {
      options.Words.emplace_back(word);
    } else if (word == "--no-mouse") {
      options.Mouse = false;
    } else if (options.Unknown.empty()) {
      options.Unknown = word;
    }
  }
  return options;
}
