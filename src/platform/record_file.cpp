#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/file_faults.h"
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

// A new file beside `name` in the folder, named after it, as mkostemp makes one, and its name;
// -1 and errno when none can be made, and the name is left alone.
int CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName) {
  if (const std::optional<int> fault = FileFaultAt(TFileStep::Open)) {
    errno = *fault;
    return -1;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tried = name + ".tmp" + RandomSuffix();
    const int fd = openat(folder, tried.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      temporaryName = std::move(tried);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// A second name for the file `name` in the folder; empty when the file system gives none.
std::string KeepUnderAnotherName(int folder, const std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string kept = name + ".old" + RandomSuffix();
    if (linkat(folder, name.c_str(), folder, kept.c_str(), 0) == 0) return kept;
    if (errno != EEXIST) break;
  }
  return {};
}

int SyncFile(int fd) {
  if (const std::optional<int> fault = FileFaultAt(TFileStep::Sync)) return *fault;
  return fsync(fd) == 0 ? 0 : errno;
}

int RenameFile(int folder, const std::string& from, const std::string& to) {
  if (const std::optional<int> fault = FileFaultAt(TFileStep::Rename)) return *fault;
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

// A renamed file is only durable once its directory entry is on disk too. File systems that
// cannot sync a directory say EINVAL; there is nothing more to do for them.
int SyncFolder(int folder) {
  if (const std::optional<int> fault = FileFaultAt(TFileStep::SyncFolder)) return *fault;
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
  if (!writtenName_.empty()) unlinkat(target_.Folder(), writtenName_.c_str(), 0);
  writtenName_.clear();
  replacing_ = false;
  target_ = TFolderEntry();
  writingWindow_.reset();
}

bool TRecordFile::Begin() {
  if (IOPending()) return false;
  Release();
  failed_ = false;
  stamp_.reset();
  return true;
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
  if (!Begin()) return;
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
  stamp_ = StampOf(info);
}

void TRecordFile::Rewrite() {
  if (!Begin()) return;
  // A class file that is a link to the real one (a synced folder, say) is written where the link
  // points; replacing the link itself would leave the real file behind unsaved. A link of another
  // user's is not followed: the save is refused with 5.
  target_ = WalkToEntry(path_, TLinkRule::FollowTrusted);
  if (const int err = target_.Error(); err != 0) {
    return Fail(IOCodeFromCreateErrno(err));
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

  writingWindow_.emplace();
  const int fd = CreateTemporaryFile(folder, target_.Name(), writtenName_);
  if (fd < 0) return Fail(IOCodeFromCreateErrno(errno));
  fd_ = fd;
  replacing_ = true;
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

void TRecordFile::CreateNew() {
  if (!Begin()) return;
  // The folders on the way are walked as for a save; the name itself is never followed.
  const std::size_t slash = path_.rfind('/');
  const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return Fail(ioPathNotFound);
  target_ = WalkToEntry(slash == std::string::npos ? "./" : path_.substr(0, slash + 1),
                        TLinkRule::FollowTrusted);
  if (const int err = target_.Error(); err != 0) {
    return Fail(IOCodeFromCreateErrno(err));
  }
  writingWindow_.emplace();
  int fd = -1;
  if (const std::optional<int> fault = FileFaultAt(TFileStep::Open)) {
    errno = *fault;
  } else {
    fd = openat(target_.Folder(), name.c_str(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  }
  if (fd < 0) return Fail(IOCodeFromCreateErrno(errno));
  fd_ = fd;
  writtenName_ = name;
  // The umask may take more away; the file is written here and needs no more than this.
  if (fchmod(fd, 0600) != 0) return Fail(IOCodeFromErrno(errno, true));
}

void TRecordFile::Read(void* record) {
  if (!Ready()) return;
  if (ReadFully(fd_, record, recordSize_) < recordSize_) FailTransfer(false);
}

void TRecordFile::Write(const void* record) {
  if (!Ready()) return;
  const std::optional<int> fault = FileFaultAt(TFileStep::Write);
  if (fault && *fault != 0) {
    errno = *fault;
    return FailTransfer(true);
  }
  const std::size_t size = fault ? recordSize_ / 2 : recordSize_;
  if (WriteFully(fd_, record, size) == recordSize_) return;
  // The half a cut-short write leaves is a write that came to an end without an error.
  if (fault) errno = 0;
  FailTransfer(true);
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
  if (writtenName_.empty()) {
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) Fail(IOCodeFromErrno(errno, false));
    return;
  }
  int err = SyncFile(fd_);
  struct stat info {};
  if (err == 0 && fstat(fd_, &info) != 0) err = errno;
  if (close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  if (err == 0) err = replacing_ ? PutInPlace() : SyncFolder(target_.Folder());
  if (err != 0) return Fail(IOCodeFromErrno(err, true));
  writtenName_.clear();
  stamp_ = StampOf(info);
  Release();
}

// The old file keeps a second name until the folder is synced, so that a failed sync can put it
// back; a file system without hard links goes without.
int TRecordFile::PutInPlace() {
  const int folder = target_.Folder();
  const std::string& name = target_.Name();
  struct stat old;
  const bool hadOldFile = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  const std::string kept = hadOldFile ? KeepUnderAnotherName(folder, name) : "";
  int err = RenameFile(folder, writtenName_, name);
  if (err != 0) {
    if (!kept.empty()) unlinkat(folder, kept.c_str(), 0);
    return err;
  }
  writtenName_.clear();
  err = SyncFolder(folder);
  if (err != 0) {
    // The new name may not be on disk: what stood there comes back, and the save counts as failed.
    if (!kept.empty()) {
      renameat(folder, kept.c_str(), folder, name.c_str());
    } else if (!hadOldFile) {
      unlinkat(folder, name.c_str(), 0);
    }
    return err;
  }
  if (!kept.empty()) {
    unlinkat(folder, kept.c_str(), 0);
    // So that the second name does not come back after a crash; the save is whole either way.
    SyncFolder(folder);
  }
  return 0;
}
