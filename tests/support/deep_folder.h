// A folder nested so deep under the current directory that its full path is longer than the
// system's path limit, so that only a walk of one name at a time reaches it; removed after.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

class TDeepFolder {
 public:
  TDeepFolder() {
    int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folder >= 0 && Path.size() <= PATH_MAX) {
      if (mkdirat(folder, Level, 0755) != 0) break;
      const int next = openat(folder, Level, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(folder);
      folder = next;
      Path += (Path.empty() ? "" : "/") + std::string(Level);
    }
    Fd = folder;
    Ready = Fd >= 0 && Path.size() > PATH_MAX;
  }
  ~TDeepFolder() {
    if (Fd >= 0) close(Fd);
    // Removed a name at a time too: a path of that length is refused by every whole-path call.
    RemoveTree(AT_FDCWD, Level);
  }
  TDeepFolder(const TDeepFolder&) = delete;
  TDeepFolder& operator=(const TDeepFolder&) = delete;

  void WriteFile(const char* name, const std::string& bytes) const {
    const int fd = openat(Fd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (write(fd, bytes.data(), bytes.size()) < 0) perror("write");
    close(fd);
  }
  std::string ReadFile(const char* name) const {
    const int fd = openat(Fd, name, O_RDONLY | O_CLOEXEC);
    std::string bytes;
    char block[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, block, sizeof block)) > 0;) bytes.append(block, n);
    if (fd >= 0) close(fd);
    return bytes;
  }

  bool Ready = false;
  std::string Path;  // relative to the current directory it was made in
  int Fd = -1;       // the folder itself

 private:
  static constexpr const char* Level =
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd";

  static void RemoveTree(int parent, const char* name) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = fdopendir(fd);
    while (const dirent* entry = entries != nullptr ? readdir(entries) : nullptr) {
      const std::string child = entry->d_name;
      if (child == "." || child == "..") continue;
      if (unlinkat(fd, child.c_str(), 0) != 0) RemoveTree(fd, child.c_str());
    }
    if (entries != nullptr) {
      closedir(entries);
    } else {
      close(fd);
    }
    unlinkat(parent, name, AT_REMOVEDIR);
  }
};
