// The system calls that give a file its new content and put it in place, made through one table
// so that a test can stand in for the system: it sees every call in its order and can make any
// of them fail as a full, broken or read-only disk would. Each answers as its system call does,
// failing with -1 and errno.
#pragma once

#include <sys/types.h>

#include <cstddef>

class TFileCalls {
 public:
  virtual ~TFileCalls() = default;

  virtual int OpenAt(int folder, const char* name, int flags, mode_t mode);
  // Writes all of `size` bytes, going on after a call that a signal cut short or that took only
  // some; answers how many went, errno saying why when fewer.
  virtual std::size_t WriteAll(int fd, const void* data, std::size_t size);
  // fsync, of a file or of a folder opened for it.
  virtual int Sync(int fd);
  // renameat2 within one folder; RENAME_NOREPLACE among the flags never takes a name in use.
  virtual int RenameAt(int folder, const char* from, const char* to, unsigned flags);
  virtual int LinkAt(int folder, const char* from, const char* to);
  virtual int UnlinkAt(int folder, const char* name);
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
  // flock.
  virtual int Lock(int fd, int operation);
};

// The calls in use: the system's own, unless a test has put others in their place.
TFileCalls& FileCalls();

// Puts `calls` in the place of the ones in use while it lives; for tests.
class TFileCallsStandIn {
 public:
  explicit TFileCallsStandIn(TFileCalls& calls);
  ~TFileCallsStandIn();
  TFileCallsStandIn(const TFileCallsStandIn&) = delete;
  TFileCallsStandIn& operator=(const TFileCallsStandIn&) = delete;

 private:
  TFileCalls* previous_;
};
