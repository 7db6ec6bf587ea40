// tallyra-helpc: compiles the help source into the help file the program shows on F1.
//   tallyra-helpc CONTEXTS_HEADER OUTPUT SOURCE...
// The help contexts are read from the header that defines them for the program, so each number
// is written once. On any problem nothing is written and every problem is listed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tools/helpc/help_compiler.h"

namespace {

std::optional<std::string> ReadText(const char* name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Through a file beside the output, so a failed run never leaves half a help file behind.
bool WriteFile(const std::string& name, const std::string& bytes) {
  const std::string temporary = name + ".new";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    written = static_cast<bool>(out.flush());
  }
  std::error_code error;
  if (written) std::filesystem::rename(temporary, name, error);
  if (written && !error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: tallyra-helpc CONTEXTS_HEADER OUTPUT SOURCE...\n");
    return 2;
  }
  const std::optional<std::string> header = ReadText(argv[1]);
  if (!header) {
    std::fprintf(stderr, "tallyra-helpc: cannot read %s\n", argv[1]);
    return 1;
  }
  THelpContextNames names = ReadContextNames(*header);
  if (names.empty()) {
    std::fprintf(stderr, "tallyra-helpc: %s defines no help contexts\n", argv[1]);
    return 1;
  }
  THelpCompiler compiler(std::move(names));
  for (int i = 3; i < argc; ++i) {
    const std::optional<std::string> source = ReadText(argv[i]);
    if (!source) {
      std::fprintf(stderr, "tallyra-helpc: cannot read %s\n", argv[i]);
      return 1;
    }
    compiler.AddSource(argv[i], *source);
  }
  const std::vector<THelpEntry> entries = compiler.Finish();
  for (const std::string& problem : compiler.Problems()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
  }
  if (!compiler.Problems().empty()) return 1;
  if (!WriteFile(argv[2], EncodeHelpFile(entries))) {
    std::fprintf(stderr, "tallyra-helpc: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
