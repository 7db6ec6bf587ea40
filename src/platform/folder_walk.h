// Paths walked one component at a time from an open folder: a path of any length can be opened,
// since no call sees more than one name of it, and every link on the way is seen as it is met.
#pragma once

#include <deque>
#include <string>
#include <string_view>

// As many links as the system follows in one path before it calls it a loop.
constexpr int MaxLinks = 40;

// The components between the slashes, empty ones too: an empty last one is a trailing slash,
// and an empty first one the root.
std::deque<std::string> PathComponents(std::string_view path);

// What the link `name` in the folder holds; empty when it cannot be read.
std::string LinkTarget(int folder, const std::string& name);

enum class TLinkRule {
  // Links are left to the system, which follows them as opening the path would; the last
  // component stays as it is written.
  FollowAny,
  // The walk follows links itself, the last component's too, so that the entry it ends on is
  // never a link; and only links whose owner is the user running the program or the owner of
  // the folder they stand in. Any other fails the walk with EACCES: a link planted in a shared
  // folder by someone else must not steer a write into a file of the one who writes.
  FollowTrusted,
};

// A folder held open and the name of an entry in it: the place a path leads to.
class TFolderEntry {
 public:
  TFolderEntry() = default;
  ~TFolderEntry();
  TFolderEntry(TFolderEntry&& other) noexcept;
  TFolderEntry& operator=(TFolderEntry&& other) noexcept;

  // The folder, for the calls that take a folder and a name; -1 when the walk failed.
  int Folder() const { return folder_; }
  // The entry's name in the folder; "." when the path ends in a slash.
  const std::string& Name() const { return name_; }
  // Why the walk failed, as errno says it; 0 when it reached the folder.
  int Error() const { return error_; }

 private:
  friend TFolderEntry WalkToEntry(std::string_view path, TLinkRule rule);

  int folder_ = -1;
  std::string name_;
  int error_ = 0;
};

// The folder that holds what `path` names, and its name there. A relative path starts from the
// current directory; ".." is the parent the file system has, as for any open.
TFolderEntry WalkToEntry(std::string_view path, TLinkRule rule);
