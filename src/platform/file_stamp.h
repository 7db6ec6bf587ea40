// Which file a path names and what it held at one moment, as far as the system tells without
// reading it: enough to see that another program wrote or replaced the file since.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

struct TFileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  int64_t ModifiedSeconds = 0;
  int64_t ModifiedNanoseconds = 0;

  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const struct stat& info);

// The stamp of the file that opening `path` would reach, links followed; none when nothing is
// there or it cannot be looked at.
std::optional<TFileStamp> StampAt(const std::string& path);
