// The one lock that keeps two programs from writing a class at the same moment. Every program
// that writes a class file holds it from the moment it looks whether the file has changed until
// the new content is in place: the lock of the folder the file stands in, links followed as a
// save follows them, so it leaves no file of its own behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "platform/io_result.h"

// How long a program waits for another program's save in the folder to end.
inline constexpr std::chrono::seconds ClassFileLockPatience(3);

class TClassFileLock {
 public:
  // Waits up to `patience` for the lock of the folder of the class file at `path`. A process
  // that holds it already takes it again at once, so that a tool may hold it from its load to
  // its save. A folder whose file system gives no locks is written as it always was, unlocked.
  TClassFileLock(const std::string& path, std::chrono::milliseconds patience);
  ~TClassFileLock();
  TClassFileLock(const TClassFileLock&) = delete;
  TClassFileLock& operator=(const TClassFileLock&) = delete;

  // 0 while the lock is held, or when there is nothing to lock; otherwise the I/O code of why
  // not, 33 when another program kept it past the patience.
  int Code() const { return failure_.Code; }
  bool Held() const { return failure_.Code == 0; }
  // Why the lock is not held, in words, when it is not.
  const TIOFailure& Failure() const { return failure_; }

  // Removes what saves of the class file cut short have left beside it, its new content's
  // temporary files and the old file's second names; only while the lock is held, so that no
  // save that is running loses its file.
  void RemoveSaveLeftovers() const;

 private:
  TIOFailure failure_;
  int folder_ = -1;   // the folder, open for the lock; -1 when none was taken
  std::string name_;  // the class file's name in it
};
