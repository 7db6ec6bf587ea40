// A fresh temporary directory that is the current directory while a test runs, removed after.
// A caller whose own relative paths must keep their meaning stays where it is.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TScratchDir {
 public:
  explicit TScratchDir(bool enter = true) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tallyra-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    Path = pattern;
    // The physical path, as getcwd() gives it, is the one that expanded names begin with.
    char* real = realpath(pattern.c_str(), nullptr);
    if (real == nullptr) return;
    Path = real;
    free(real);
    if (enter) {
      OldCwd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (chdir(Path.c_str()) != 0) return;
    }
    Ready = true;
  }
  ~TScratchDir() {
    if (OldCwd >= 0) {
      if (fchdir(OldCwd) != 0) perror("fchdir");
      close(OldCwd);
    }
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  bool Ready = false;
  std::string Path;  // the directory's full path, with no "/" at the end

 private:
  int OldCwd = -1;
};

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The permission bits of a file, links followed; 0 when there is none.
inline mode_t FileMode(const std::string& name) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// The names in a directory, sorted.
inline std::vector<std::string> ListDir(const std::string& dir = ".") {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
