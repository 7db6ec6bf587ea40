// Runs the fuzz target once over each file named, or each file in a folder named, for builds
// without libFuzzer: the plain build keeps the target compiling, and a sanitizer build of it
// replays a crash file with g++.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<std::filesystem::path> files;
    std::error_code notFolder;
    if (std::filesystem::is_directory(argv[i], notFolder)) {
      for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
        files.push_back(entry.path());
      }
    } else {
      files.push_back(argv[i]);
    }
    for (const auto& file : files) {
      if (Replay(file)) {
        ++replayed;
        continue;
      }
      std::cerr << name << ": cannot read " << file << '\n';
      return 1;
    }
  }
  // Folders without a file replay nothing, which must not pass for a clean run.
  if (replayed == 0) {
    std::cerr << name << ": no input to replay\n";
    return 1;
  }
  std::cout << name << ": " << replayed << " inputs replayed\n";
  return 0;
}
