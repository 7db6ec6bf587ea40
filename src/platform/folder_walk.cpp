#include "platform/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <utility>

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool IsLink(int folder, const std::string& name, uid_t& owner) {
  struct stat info;
  if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode)) {
    return false;
  }
  owner = info.st_uid;
  return true;
}

// The rule the kernel's protected links apply in shared folders, here in every folder: a link
// is as trustworthy as its owner, who must be the one who follows it or the folder's owner.
bool Trusted(int folder, uid_t linkOwner) {
  struct stat info;
  return linkOwner == geteuid() || (fstat(folder, &info) == 0 && linkOwner == info.st_uid);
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
    uid_t owner = 0;
    if (rule == TLinkRule::FollowTrusted && part != ".." && IsLink(folder, part, owner)) {
      if (!Trusted(folder, owner)) {
        entry.error_ = EACCES;
        close(folder);
        return entry;
      }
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
    const int noFollow = rule == TLinkRule::FollowTrusted ? O_NOFOLLOW : 0;
    const int next = openat(folder, part.c_str(), FolderFlags | noFollow);
    const int err = errno;
    close(folder);
    folder = next;
    errno = err;
  }
  entry.error_ = errno;
  return entry;
}
