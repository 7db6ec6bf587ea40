#include "platform/class_file_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/file_calls.h"
#include "platform/folder_walk.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace {

constexpr std::chrono::milliseconds RetryPause(20);

// The folders this process holds the lock of. A flock belongs to one opening of the folder, and a
// second opening by the same process would wait on the first, so a folder is locked once and
// counted for each holder.
struct THeldFolder {
  dev_t Device;
  ino_t Inode;
  int Folder;
  int Holders;
};
std::vector<THeldFolder> heldFolders_;

THeldFolder* HeldFolder(const struct stat& info) {
  for (THeldFolder& held : heldFolders_) {
    if (held.Device == info.st_dev && held.Inode == info.st_ino) return &held;
  }
  return nullptr;
}

// Whether flock's error says the file system keeps no such locks, rather than that another
// program holds this one.
bool NoLocksHere(int err) {
  return err == EBADF || err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS;
}

}  // namespace

TClassFileLock::TClassFileLock(const std::string& path, std::chrono::milliseconds patience) {
  // A folder that cannot be reached or opened for its lock holds nothing to keep safe, or cannot
  // be listed either; a save there goes on unlocked and fails or not on its own.
  const TFolderEntry entry = WalkToEntry(path, TLinkRule::FollowTrusted);
  if (entry.Error() != 0) return;
  const int folder = openat(entry.Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  name_ = entry.Name();
  struct stat info;
  if (fstat(folder, &info) != 0) {
    close(folder);
    return;
  }
  if (THeldFolder* held = HeldFolder(info)) {
    close(folder);
    ++held->Holders;
    folder_ = held->Folder;
    return;
  }
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (FileCalls().Lock(folder, LOCK_EX | LOCK_NB) == 0) break;
    const int err = errno;
    if (err == EINTR) continue;
    if (NoLocksHere(err)) {
      close(folder);
      return;
    }
    if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
      close(folder);
      failure_ = err == EWOULDBLOCK
                     ? FoundFault(ioLockViolation, path, "another program is saving it")
                     : SystemFailure(IOCodeFromErrno(err, true), err, path);
      return;
    }
    std::this_thread::sleep_for(RetryPause);
  }
  heldFolders_.push_back({info.st_dev, info.st_ino, folder, 1});
  folder_ = folder;
}

TClassFileLock::~TClassFileLock() {
  if (folder_ < 0) return;
  auto held = std::find_if(heldFolders_.begin(), heldFolders_.end(),
                           [this](const THeldFolder& h) { return h.Folder == folder_; });
  if (held == heldFolders_.end() || --held->Holders > 0) return;
  // Closing the only opening of the folder lets go of its lock.
  close(held->Folder);
  heldFolders_.erase(held);
}

void TClassFileLock::RemoveSaveLeftovers() const {
  if (!Held() || name_.empty()) return;
  const int folder = folder_ >= 0 ? dup(folder_) : -1;
  if (folder < 0) return;
  DIR* listing = fdopendir(folder);
  if (listing == nullptr) {
    close(folder);
    return;
  }
  std::vector<std::string> leftovers;
  while (const dirent* entry = readdir(listing)) {
    if (IsSaveLeftover(entry->d_name, name_)) leftovers.emplace_back(entry->d_name);
  }
  for (const std::string& leftover : leftovers) {
    struct stat info;
    // Only files: a folder or a link that happens to carry such a name is nobody's save.
    if (fstatat(dirfd(listing), leftover.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      FileCalls().UnlinkAt(dirfd(listing), leftover.c_str());
    }
  }
  closedir(listing);
}
