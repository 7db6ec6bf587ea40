#include "platform/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <utility>

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool IsLink(int folder, const std::string& name) {
  struct stat info;
  return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

std::deque<std::string> PathComponents(std::string_view path) {
  std::deque<std::string> parts;
  for (;;) {
    const std::size_t slash = path.find('/');
    parts.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    path.remove_prefix(slash + 1);
  }
}

std::string LinkTarget(int folder, const std::string& name) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (n < 0) return "";
    if (static_cast<std::size_t>(n) < target.size()) return target.substr(0, n);
    target.resize(target.size() * 2);
  }
}

TFolderEntry::~TFolderEntry() {
  if (folder_ >= 0) close(folder_);
}

TFolderEntry::TFolderEntry(TFolderEntry&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      name_(std::move(other.name_)),
      error_(other.error_) {}

TFolderEntry& TFolderEntry::operator=(TFolderEntry&& other) noexcept {
  if (this != &other) {
    if (folder_ >= 0) close(folder_);
    folder_ = std::exchange(other.folder_, -1);
    name_ = std::move(other.name_);
    error_ = other.error_;
  }
  return *this;
}

TFolderEntry WalkToEntry(std::string_view path, TLinkRule rule) {
  TFolderEntry entry;
  if (path.empty()) {
    entry.error_ = ENOENT;
    return entry;
  }
  int folder = open(path.front() == '/' ? "/" : ".", FolderFlags);
  std::deque<std::string> rest = PathComponents(path);
  int links = 0;
  while (folder >= 0) {
    std::string part = std::move(rest.front());
    rest.pop_front();
    const bool last = rest.empty();
    if (part.empty() || part == ".") {
      if (!last) continue;
      // A path that ends in a slash or a dot names the folder itself.
      entry.folder_ = folder;
      entry.name_.push_back('.');
      return entry;
    }
    if (rule == TLinkRule::FollowAll && part != ".." && IsLink(folder, part)) {
      const std::string target = ++links > MaxLinks ? "" : LinkTarget(folder, part);
      if (target.empty()) {
        entry.error_ = links > MaxLinks ? ELOOP : ENOENT;
        close(folder);
        return entry;
      }
      if (target.front() == '/') {
        close(folder);
        folder = open("/", FolderFlags);
      }
      std::deque<std::string> inner = PathComponents(target);
      rest.insert(rest.begin(), inner.begin(), inner.end());
      continue;
    }
    if (last) {
      entry.folder_ = folder;
      entry.name_ = std::move(part);
      return entry;
    }
    // A folder that was a plain one when looked at and is a link now is not followed.
    const int noFollow = rule == TLinkRule::FollowAll ? O_NOFOLLOW : 0;
    const int next = openat(folder, part.c_str(), FolderFlags | noFollow);
    const int err = errno;
    close(folder);
    folder = next;
    errno = err;
  }
  entry.error_ = errno;
  return entry;
}
