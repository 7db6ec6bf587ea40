#include "platform/dos_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "platform/folder_walk.h"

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

std::string Joined(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& part : parts) {
    path += '/';
    path += part;
  }
  return path;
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

  // Every component kept names a folder the file system has, or a link to one, until one that
  // it cannot go through; from there on the rest stays as written, so that it fails alike.
  std::vector<std::string> kept;
  std::deque<std::string> rest = PathComponents(full);
  bool asWritten = false;
  int links = 0;
  while (!rest.empty()) {
    std::string part = std::move(rest.front());
    rest.pop_front();
    if (part.empty() || part == ".") continue;
    if (part != ".." || asWritten) {
      kept.push_back(std::move(part));
      continue;
    }
    if (kept.empty()) continue;  // the root is its own parent
    const TFolderEntry last = WalkToEntry(Joined(kept), TLinkRule::FollowAny);
    struct stat info;
    const bool known = last.Error() == 0 &&
                       fstatat(last.Folder(), last.Name().c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (known && S_ISDIR(info.st_mode)) {
      kept.pop_back();
    } else if (known && S_ISLNK(info.st_mode) && ++links <= MaxLinks) {
      // The parent of a link's folder is the parent of where it leads, so the link gives way to
      // its target, and the ".." is taken again from there.
      const std::string target = LinkTarget(last.Folder(), last.Name());
      if (target.empty()) {
        asWritten = true;
        kept.push_back("..");
        continue;
      }
      kept.pop_back();
      if (target.front() == '/') kept.clear();
      rest.push_front("..");
      std::deque<std::string> inner = PathComponents(target);
      rest.insert(rest.begin(), inner.begin(), inner.end());
    } else {
      asWritten = true;
      kept.push_back("..");
    }
  }
  return kept.empty() ? "/" : Joined(kept);
}

bool PathExists(const std::string& path) {
  const TFolderEntry entry = WalkToEntry(path, TLinkRule::FollowAny);
  struct stat info;
  return entry.Error() == 0 &&
         fstatat(entry.Folder(), entry.Name().c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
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
