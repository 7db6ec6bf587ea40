#include "platform/dos_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The current directory at whatever length it has; empty when it cannot be read (it was
// removed), and then a relative name stays relative and still names the same file.
std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

}  // namespace

std::string ExpandPath(std::string_view path) {
  std::string full;
  if (path.empty() || path.front() != '/') {
    full = CurrentDirectory();
    if (full.empty()) return std::string(path);
    full += '/';
  }
  full += path;

  std::vector<std::string_view> parts;
  std::string_view rest = full;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }

  std::string expanded;
  for (const std::string_view part : parts) {
    expanded += '/';
    expanded += part;
  }
  return expanded.empty() ? "/" : expanded;
}

bool PathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

TPathParts SplitPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::string_view last = path.substr(start);
  const std::size_t dot = last.find('.');
  TPathParts parts;
  parts.Dir = std::string(path.substr(0, start));
  parts.Name = std::string(last.substr(0, dot));
  if (dot != std::string_view::npos) parts.Ext = std::string(last.substr(dot));
  return parts;
}
