// A disk that fails one step of writing a file as a full, broken, read-only or over-quota disk
// would make it fail, standing in for the system's file calls while a fault is armed.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/file_calls.h"

enum class TFileStep { Open, Write, Sync, Rename, SyncFolder };

class TFaultyFileCalls : public TFileCalls {
 public:
  // The next `times` calls of `step` fail with `error`. A Write armed with error 0 writes half of
  // what it was given and stops there, as a disk that fills up without a word.
  void Arm(TFileStep step, int error, int times) {
    step_ = step;
    error_ = error;
    times_ = times;
  }
  void Disarm() { times_ = 0; }

  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    // Only the opening of a file's new content; reading a class or walking a path goes on.
    if ((flags & O_CREAT) != 0 && Strikes(TFileStep::Open)) return Failed();
    return TFileCalls::OpenAt(folder, name, flags, mode);
  }
  std::size_t WriteAll(int fd, const void* data, std::size_t size) override {
    if (!Strikes(TFileStep::Write)) return TFileCalls::WriteAll(fd, data, size);
    if (error_ != 0) {
      Failed();
      return 0;
    }
    const std::size_t written = TFileCalls::WriteAll(fd, data, size / 2);
    errno = 0;
    return written;
  }
  int Sync(int fd) override {
    struct stat info;
    const bool folder = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    if (Strikes(folder ? TFileStep::SyncFolder : TFileStep::Sync)) return Failed();
    return TFileCalls::Sync(fd);
  }
  int RenameAt(int folder, const char* from, const char* to, unsigned flags) override {
    if (Strikes(TFileStep::Rename)) return Failed();
    return TFileCalls::RenameAt(folder, from, to, flags);
  }

 private:
  bool Strikes(TFileStep step) {
    if (times_ <= 0 || step != step_) return false;
    --times_;
    return true;
  }
  int Failed() const {
    errno = error_;
    return -1;
  }

  TFileStep step_ = TFileStep::Open;
  int error_ = 0;
  int times_ = 0;
};

// The one faulty disk of a test program, in the system's place while a fault is armed.
struct TArmedDisk {
  TFaultyFileCalls Calls;
  std::optional<TFileCallsStandIn> StandIn;
};

inline TArmedDisk& ArmedDisk() {
  static TArmedDisk disk;
  return disk;
}

// The next `times` runs of `step` fail with `error` instead of running.
inline void ArmFileFault(TFileStep step, int error, int times = 1) {
  TArmedDisk& disk = ArmedDisk();
  disk.Calls.Arm(step, error, times);
  if (!disk.StandIn) disk.StandIn.emplace(disk.Calls);
}

// Every step runs as it is again.
inline void DisarmFileFaults() {
  ArmedDisk().Calls.Disarm();
  ArmedDisk().StandIn.reset();
}
