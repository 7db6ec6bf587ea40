// The system's file calls with a log of those that give a file its new content and put it in
// place, each as one word: what a test compares with the steps a save must take, in order.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/file_calls.h"

class TRecordingFileCalls : public TFileCalls {
 public:
  std::vector<std::string> Log;

  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    if ((flags & O_CREAT) != 0) Log.emplace_back("create");
    return TFileCalls::OpenAt(folder, name, flags, mode);
  }
  std::size_t WriteAll(int fd, const void* data, std::size_t size) override {
    Log.emplace_back("write");
    return TFileCalls::WriteAll(fd, data, size);
  }
  int Sync(int fd) override {
    struct stat info;
    Log.emplace_back(fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) ? "sync folder" : "sync");
    return TFileCalls::Sync(fd);
  }
  int RenameAt(int folder, const char* from, const char* to, unsigned flags) override {
    Log.emplace_back("rename");
    return TFileCalls::RenameAt(folder, from, to, flags);
  }
  int LinkAt(int folder, const char* from, const char* to) override {
    Log.emplace_back("link");
    return TFileCalls::LinkAt(folder, from, to);
  }
  int UnlinkAt(int folder, const char* name) override {
    Log.emplace_back("unlink");
    return TFileCalls::UnlinkAt(folder, name);
  }
  int ChangeOwner(int fd, uid_t owner, gid_t group) override {
    Log.emplace_back("chown");
    return TFileCalls::ChangeOwner(fd, owner, group);
  }
  int Lock(int fd, int operation) override {
    Log.emplace_back((operation & LOCK_EX) != 0 ? "lock" : "unlock");
    return TFileCalls::Lock(fd, operation);
  }
};
