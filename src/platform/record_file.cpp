#include "platform/record_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/file_calls.h"
#include "platform/io_result.h"
#include "text/descriptor_io.h"

namespace {

constexpr mode_t PermissionBits = 07777;

// What a save puts after the file's name for its new content and for the old file's second name,
// each followed by a random suffix of SuffixLength letters or digits.
constexpr std::string_view TemporaryMark = ".tmp";
constexpr std::string_view KeptMark = ".old";
constexpr std::string_view SuffixAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;
static_assert(TemporaryMark.size() == KeptMark.size());

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Letters or digits that no earlier try is likely to have had.
std::string RandomSuffix() {
  static unsigned counter_ = 0;
  unsigned char bytes[SuffixLength];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Only a name that is new is taken, so a weak choice costs another try at most.
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(getpid() + ++counter_ * 7);
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += SuffixAlphabet[byte % SuffixAlphabet.size()];
  return suffix;
}

// A new file beside `name` in the folder, named after it, as mkostemp makes one, and its name;
// -1 and errno when none can be made, and the name is left alone.
int CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tried = name + std::string(TemporaryMark) + RandomSuffix();
    const int fd =
        FileCalls().OpenAt(folder, tried.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
    const std::string kept = name + std::string(KeptMark) + RandomSuffix();
    if (FileCalls().LinkAt(folder, name.c_str(), kept.c_str()) == 0) return kept;
    if (errno != EEXIST) break;
  }
  return {};
}

int SyncFile(int fd) {
  return FileCalls().Sync(fd) == 0 ? 0 : errno;
}

int RenameFile(int folder, const std::string& from, const std::string& to) {
  return FileCalls().RenameAt(folder, from.c_str(), to.c_str(), 0) == 0 ? 0 : errno;
}

// A renamed or linked file is only durable once its directory entry is on disk too. File systems
// that cannot sync a directory say EINVAL; there is nothing more to do for them.
int SyncFolder(int folder) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = FileCalls().Sync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return err;
}

// Root saving a teacher's class gives the file back to the teacher; anyone else who may not give
// a file away keeps at least its group, so that a class shared by a group stays in it. Only a
// try: nobody may give a file to a group they are not in, nor root on every file system, and the
// save must not fail for it.
void KeepOwner(int fd, const struct stat& old) {
  struct stat made;
  if (fstat(fd, &made) != 0 || (made.st_uid == old.st_uid && made.st_gid == old.st_gid)) return;
  if (FileCalls().ChangeOwner(fd, old.st_uid, old.st_gid) == 0) return;
  FileCalls().ChangeOwner(fd, static_cast<uid_t>(-1), old.st_gid);
}

// A count with its thousands set apart, as the teacher reads sizes: 26,200.
std::string Grouped(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

bool IsSaveLeftover(std::string_view name, std::string_view file) {
  if (!name.starts_with(file)) return false;
  name.remove_prefix(file.size());
  if (!name.starts_with(TemporaryMark) && !name.starts_with(KeptMark)) return false;
  name.remove_prefix(TemporaryMark.size());
  return name.size() == SuffixLength &&
         name.find_first_not_of(SuffixAlphabet) == std::string_view::npos;
}

TRecordFile::TRecordFile(std::size_t recordSize) : recordSize_(recordSize) {}

TRecordFile::~TRecordFile() {
  Release();
}

void TRecordFile::Fail(TIOFailure failure) {
  Release();
  failed_ = true;
  SetIOFailure(std::move(failure));
}

void TRecordFile::FailCall(int code, int err) {
  Fail(SystemFailure(code, err, path_));
}

// A file that cannot be made fails for its folder: that is what refused it, or is not there.
void TRecordFile::FailMaking(int err) {
  const std::size_t slash = path_.rfind('/');
  Fail(SystemFailure(IOCodeFromCreateErrno(err), err,
                     slash == std::string::npos ? "." : path_.substr(0, slash == 0 ? 1 : slash)));
}

TIOFailure TRecordFile::NotAFile(const struct stat& info) const {
  return FoundFault(ioAccessDenied, path_,
                    S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a file");
}

void TRecordFile::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!writtenName_.empty()) FileCalls().UnlinkAt(target_.Folder(), writtenName_.c_str());
  writtenName_.clear();
  newName_.clear();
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
  if (path.empty() || path.find('\0') != std::string::npos) {
    Fail(FoundFault(ioPathNotFound, path, "not a file name"));
  }
}

void TRecordFile::Reset(TFileAccess access) {
  if (!Begin()) return;
  const TFolderEntry entry = WalkToEntry(path_, TLinkRule::FollowAny);
  if (entry.Error() != 0) return FailCall(IOCodeFromErrno(entry.Error(), false), entry.Error());
  // Non-blocking so that a pipe named like a class file cannot hang the open, and never the
  // controlling terminal: a terminal named like one is refused below and must leave no trace.
  constexpr int Opening = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  const int flags = access == TFileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  const char* name = entry.Name().c_str();
  // Only a file can hold a class. A socket cannot even be opened, and would otherwise pass for a
  // drive that is not ready; anything else is refused below once it is open.
  struct stat before;
  if (fstatat(entry.Folder(), name, &before, 0) == 0 && S_ISSOCK(before.st_mode)) {
    return Fail(FoundFault(ioAccessDenied, path_, "a socket, not a file"));
  }
  int fd = openat(entry.Folder(), name, flags | Opening);
  // DOS opened a file on a write-protected disk for writing too, and only a write failed; so a
  // class on a read-only medium opens, and its save reports the write protection.
  if (fd < 0 && errno == EROFS) fd = openat(entry.Folder(), name, O_RDONLY | Opening);
  if (fd < 0) return FailCall(IOCodeFromErrno(errno, false), errno);
  fd_ = fd;
  struct stat info;
  if (fstat(fd, &info) != 0) return FailCall(IOCodeFromErrno(errno, false), errno);
  if (!S_ISREG(info.st_mode)) return Fail(NotAFile(info));
  if (access == TFileAccess::ReadWrite && (info.st_mode & S_IWUSR) == 0) {
    return Fail(FoundFault(ioAccessDenied, path_, "the file is read-only"));
  }
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    return FailCall(IOCodeFromErrno(errno, false), errno);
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
    return FailMaking(err);
  }
  const int folder = target_.Folder();
  const char* name = target_.Name().c_str();
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat info;
  const bool replacing = fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (replacing) {
    if (!S_ISREG(info.st_mode)) return Fail(NotAFile(info));
    if ((info.st_mode & S_IWUSR) == 0) {
      return Fail(FoundFault(ioAccessDenied, path_, "the file is read-only"));
    }
    // The rename below asks only the folder; the file itself must let us write it too.
    if (faccessat(folder, name, W_OK, AT_EACCESS) != 0) {
      return FailCall(IOCodeFromErrno(errno, true), errno);
    }
    mode = info.st_mode & PermissionBits;
  } else if (errno != ENOENT) {
    return FailCall(IOCodeFromErrno(errno, true), errno);
  }

  writingWindow_.emplace();
  const int fd = CreateTemporaryFile(folder, target_.Name(), writtenName_);
  if (fd < 0) return FailMaking(errno);
  fd_ = fd;
  replacing_ = true;
  // A change of owner clears the set-id bits, so it comes before the mode.
  if (replacing) KeepOwner(fd, info);
  if (fchmod(fd, mode) != 0) return FailCall(IOCodeFromErrno(errno, true), errno);
}

void TRecordFile::CreateNew() {
  if (!Begin()) return;
  // The folders on the way are walked as for a save; the name itself is never followed.
  const std::size_t slash = path_.rfind('/');
  const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    return Fail(FoundFault(ioPathNotFound, path_, "not a file name"));
  }
  target_ = WalkToEntry(slash == std::string::npos ? "./" : path_.substr(0, slash + 1),
                        TLinkRule::FollowTrusted);
  if (const int err = target_.Error(); err != 0) {
    return FailMaking(err);
  }
  // A name that is taken is found out only when the whole content is there to put under it, so
  // that nothing but a whole file ever stands under the name.
  struct stat taken;
  if (fstatat(target_.Folder(), name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
    return Fail(FoundFault(ioFileExists, path_, "the name is taken"));
  }
  writingWindow_.emplace();
  const int fd = CreateTemporaryFile(target_.Folder(), name, writtenName_);
  if (fd < 0) return FailMaking(errno);
  fd_ = fd;
  newName_ = name;
  // The umask may take more away; the file is written here and needs no more than this.
  if (fchmod(fd, 0600) != 0) return FailCall(IOCodeFromErrno(errno, true), errno);
}

void TRecordFile::Read(void* record) {
  if (!Ready()) return;
  errno = 0;
  const std::size_t got = ReadFully(fd_, record, recordSize_);
  if (got == recordSize_) return;
  if (errno != 0) return FailCall(IOCodeFromErrno(errno, false), errno);
  Fail(FoundFault(ioDiskReadError, path_, "not a class file", Grouped(got) + " bytes",
                  Grouped(got) + " bytes where a class file has " + Grouped(recordSize_)));
}

void TRecordFile::Write(const void* record) {
  if (!Ready()) return;
  errno = 0;
  if (FileCalls().WriteAll(fd_, record, recordSize_) == recordSize_) return;
  if (errno != 0) return FailCall(IOCodeFromErrno(errno, true), errno);
  Fail(FoundFault(ioDiskWriteError, path_, "the disk is full"));
}

bool TRecordFile::Ready() {
  if (IOPending()) return false;
  if (fd_ < 0) Fail(FoundFault(ioFileNotOpen, path_, "the file is not open"));
  return fd_ >= 0;
}

void TRecordFile::Close() {
  if (failed_ || IOPending()) return Release();
  if (fd_ < 0) return Fail(FoundFault(ioFileNotOpen, path_, "the file is not open"));
  if (writtenName_.empty()) {
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) FailCall(IOCodeFromErrno(errno, false), errno);
    return;
  }
  int err = SyncFile(fd_);
  struct stat info {};
  if (err == 0 && fstat(fd_, &info) != 0) err = errno;
  if (close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  if (err == 0) err = replacing_ ? PutInPlace() : PutUnderNewName();
  if (err != 0) return FailCall(IOCodeFromErrno(err, true), err);
  writtenName_.clear();
  stamp_ = StampOf(info);
  Release();
}

// A new file gets its name by a second link to its whole content, which never takes a name that
// is there already, be it a file or a link; a file system without hard links renames it without
// replacing instead. The temporary name goes once the new one stands.
int TRecordFile::PutUnderNewName() {
  const int folder = target_.Folder();
  int err = FileCalls().LinkAt(folder, writtenName_.c_str(), newName_.c_str()) == 0 ? 0 : errno;
  if (err == EPERM || err == EOPNOTSUPP || err == EMLINK) {
    const int renamed =
        FileCalls().RenameAt(folder, writtenName_.c_str(), newName_.c_str(), RENAME_NOREPLACE);
    err = renamed == 0 ? 0 : errno;
    if (err == 0) writtenName_.clear();
  }
  if (err != 0) return err;
  if (!writtenName_.empty()) FileCalls().UnlinkAt(folder, writtenName_.c_str());
  writtenName_.clear();
  err = SyncFolder(folder);
  if (err != 0) FileCalls().UnlinkAt(folder, newName_.c_str());
  return err;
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
    if (!kept.empty()) FileCalls().UnlinkAt(folder, kept.c_str());
    return err;
  }
  writtenName_.clear();
  err = SyncFolder(folder);
  if (err != 0) {
    // The new name may not be on disk: what stood there comes back, and the save counts as failed.
    if (!kept.empty()) {
      FileCalls().RenameAt(folder, kept.c_str(), name.c_str(), 0);
    } else if (!hadOldFile) {
      FileCalls().UnlinkAt(folder, name.c_str());
    }
    return err;
  }
  if (!kept.empty()) {
    FileCalls().UnlinkAt(folder, kept.c_str());
    // So that the second name does not come back after a crash; the save is whole either way.
    SyncFolder(folder);
  }
  return 0;
}
