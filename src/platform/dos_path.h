// Path expansion and splitting as the gradebook needs them, on POSIX paths of any length.
#pragma once

#include <string>
#include <string_view>

// A path cut into its directory (up to and including the last "/"), the name (the last
// component up to its first dot) and the extension (from that dot on).
struct TPathParts {
  std::string Dir;
  std::string Name;
  std::string Ext;
};

// The full path of `path`, naming the very file that opening `path` would: the current
// directory is put before a relative name, "." goes, and ".." is taken as the file system takes
// it, so that after a link it leaves where the link leads. A ".." the file system could not go
// through stays as written. Letter case is kept, since names on POSIX are case-sensitive.
std::string ExpandPath(std::string_view path);

// Whether anything stands at the path: a file, a folder, a link (even one that leads nowhere).
bool PathExists(const std::string& path);

// Splits a path; a dot in a directory name belongs to the directory.
TPathParts SplitPath(std::string_view path);
