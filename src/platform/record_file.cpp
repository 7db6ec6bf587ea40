#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_result.h"
#include "text/descriptor_io.h"

namespace {

constexpr mode_t PermissionBits = 07777;

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Six letters or digits that no earlier try is likely to have had.
std::string RandomSuffix() {
  constexpr std::string_view Alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned counter = 0;
  unsigned char bytes[6];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Only a name that is new is taken, so a weak choice costs another try at most.
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(getpid() + ++counter * 7);
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += Alphabet[byte % Alphabet.size()];
  return suffix;
}

// A new file beside `name` in the folder, named after it, as mkostemp makes one; -1 and errno
// when none can be made.
int CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryName = name + ".tmp" + RandomSuffix();
    const int fd =
        openat(folder, temporaryName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A renamed file is only durable once its directory entry is on disk too. File systems that
// cannot sync a directory say EINVAL; there is nothing more to do for them.
int SyncFolder(int folder) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return err;
}

}  // namespace

TRecordFile::TRecordFile(std::size_t recordSize) : recordSize_(recordSize) {}

TRecordFile::~TRecordFile() {
  Release();
}

void TRecordFile::Fail(int code) {
  Release();
  failed_ = true;
  SetIOResult(code);
}

void TRecordFile::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporaryName_.empty()) unlinkat(target_.Folder(), temporaryName_.c_str(), 0);
  temporaryName_.clear();
  target_ = TFolderEntry();
  temporaryFileWindow_.reset();
}

void TRecordFile::Assign(const std::string& path) {
  if (IOPending()) return;
  Release();
  failed_ = false;
  path_ = path;
  // A name that open() would see cut at a NUL byte names another file.
  if (path.empty() || path.find('\0') != std::string::npos) Fail(ioPathNotFound);
}

void TRecordFile::Reset(TFileAccess access) {
  if (IOPending()) return;
  Release();
  failed_ = false;
  const TFolderEntry entry = WalkToEntry(path_, TLinkRule::FollowAny);
  if (entry.Error() != 0) return Fail(IOCodeFromErrno(entry.Error(), false));
  // Non-blocking so that a pipe named like a class file cannot hang the open, and never the
  // controlling terminal: a terminal named like one is refused below and must leave no trace.
  constexpr int Opening = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  const int flags = access == TFileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  const char* name = entry.Name().c_str();
  int fd = openat(entry.Folder(), name, flags | Opening);
  // DOS opened a file on a write-protected disk for writing too, and only a write failed; so a
  // class on a read-only medium opens, and its save reports the write protection.
  if (fd < 0 && errno == EROFS) fd = openat(entry.Folder(), name, O_RDONLY | Opening);
  if (fd < 0) return Fail(IOCodeFromErrno(errno, false));
  fd_ = fd;
  struct stat info;
  if (fstat(fd, &info) != 0) return Fail(IOCodeFromErrno(errno, false));
  if (!S_ISREG(info.st_mode)) return Fail(ioAccessDenied);
  if (access == TFileAccess::ReadWrite && (info.st_mode & S_IWUSR) == 0) {
    return Fail(ioAccessDenied);
  }
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    return Fail(IOCodeFromErrno(errno, false));
  }
}

void TRecordFile::Rewrite() {
  if (IOPending()) return;
  Release();
  failed_ = false;
  // A class file that is a link to the real one (a synced folder, say) is written where the link
  // points; replacing the link itself would leave the real file behind unsaved. A link of another
  // user's is not followed: the save is refused with 5.
  target_ = WalkToEntry(path_, TLinkRule::FollowTrusted);
  // The file itself need not exist yet, so a missing name on the way is a missing directory.
  if (const int err = target_.Error(); err != 0) {
    return Fail(err == ENOENT ? ioPathNotFound : IOCodeFromErrno(err, true));
  }
  const int folder = target_.Folder();
  const char* name = target_.Name().c_str();
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat info;
  const bool replacing = fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (replacing) {
    if (!S_ISREG(info.st_mode)) return Fail(ioAccessDenied);
    if ((info.st_mode & S_IWUSR) == 0) return Fail(ioAccessDenied);
    // The rename below asks only the folder; the file itself must let us write it too.
    if (faccessat(folder, name, W_OK, AT_EACCESS) != 0) {
      return Fail(IOCodeFromErrno(errno, true));
    }
    mode = info.st_mode & PermissionBits;
  } else if (errno != ENOENT) {
    return Fail(IOCodeFromErrno(errno, true));
  }

  temporaryFileWindow_.emplace();
  const int fd = CreateTemporaryFile(folder, target_.Name(), temporaryName_);
  if (fd < 0) {
    temporaryName_.clear();
    return Fail(errno == ENOENT ? ioPathNotFound : IOCodeFromErrno(errno, true));
  }
  fd_ = fd;
  // Root saving a teacher's class gives the file back to the teacher. Only a try: a user may not
  // give a file away, nor may root on every file system, and the save must not fail for it. A
  // change of owner clears the set-id bits, so it comes before the mode.
  struct stat made;
  if (replacing && fstat(fd, &made) == 0 &&
      (made.st_uid != info.st_uid || made.st_gid != info.st_gid)) {
    const int given = fchown(fd, info.st_uid, info.st_gid);
    static_cast<void>(given);
  }
  if (fchmod(fd, mode) != 0) return Fail(IOCodeFromErrno(errno, true));
}

void TRecordFile::Read(void* record) {
  if (!Ready()) return;
  if (ReadFully(fd_, record, recordSize_) < recordSize_) FailTransfer(false);
}

void TRecordFile::Write(const void* record) {
  if (!Ready()) return;
  if (WriteFully(fd_, record, recordSize_) < recordSize_) FailTransfer(true);
}

bool TRecordFile::Ready() {
  if (IOPending()) return false;
  if (fd_ < 0) Fail(ioFileNotOpen);
  return fd_ >= 0;
}

// A transfer that moved nothing more ran into the end of the file or of the disk.
void TRecordFile::FailTransfer(bool writing) {
  if (errno != 0) return Fail(IOCodeFromErrno(errno, writing));
  Fail(writing ? ioDiskWriteError : ioDiskReadError);
}

void TRecordFile::Close() {
  if (failed_ || IOPending()) return Release();
  if (fd_ < 0) return Fail(ioFileNotOpen);
  if (temporaryName_.empty()) {
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) Fail(IOCodeFromErrno(errno, false));
    return;
  }
  int err = fsync(fd_) == 0 ? 0 : errno;
  if (close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  const int folder = target_.Folder();
  if (err == 0 && renameat(folder, temporaryName_.c_str(), folder, target_.Name().c_str()) != 0) {
    err = errno;
  }
  if (err != 0) return Fail(IOCodeFromErrno(err, true));
  temporaryName_.clear();
  temporaryFileWindow_.reset();
  err = SyncFolder(folder);
  target_ = TFolderEntry();
  if (err != 0) Fail(IOCodeFromErrno(err, true));
}
