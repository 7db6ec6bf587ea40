#include "platform/file_stamp.h"

#include <fcntl.h>

#include "platform/folder_walk.h"

TFileStamp StampOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

std::optional<TFileStamp> StampAt(const std::string& path) {
  const TFolderEntry entry = WalkToEntry(path, TLinkRule::FollowAny);
  struct stat info;
  if (entry.Error() != 0 || fstatat(entry.Folder(), entry.Name().c_str(), &info, 0) != 0) {
    return std::nullopt;
  }
  return StampOf(info);
}
