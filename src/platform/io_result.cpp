#include "platform/io_result.h"

#include <cerrno>
#include <utility>

namespace {
TIOFailure pending_;
}

TIOFailure SystemFailure(int code, int err, std::string path) {
  if (err == ENOENT) {
    return FoundFault(code, std::move(path),
                      code == ioPathNotFound ? "no such folder" : "no such file");
  }
  TIOFailure failure;
  failure.Code = code;
  failure.Errno = err;
  failure.Path = std::move(path);
  return failure;
}

TIOFailure FoundFault(int code, std::string path, std::string finding, std::string detail,
                      std::string fullDetail) {
  TIOFailure failure;
  failure.Code = code;
  failure.Path = std::move(path);
  failure.Finding = std::move(finding);
  failure.Detail = std::move(detail);
  failure.FullDetail = std::move(fullDetail);
  return failure;
}

int IOResult() {
  return TakeIOFailure().Code;
}

TIOFailure TakeIOFailure() {
  return std::exchange(pending_, TIOFailure{});
}

bool IOPending() {
  return pending_.Code != 0;
}

void SetIOResult(int code) {
  TIOFailure failure;
  failure.Code = code;
  SetIOFailure(std::move(failure));
}

void SetIOFailure(TIOFailure failure) {
  if (pending_.Code == 0) pending_ = std::move(failure);
}

int IOCodeFromErrno(int err, bool writing) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return ioFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ioPathNotFound;
    case EMFILE:
    case ENFILE:
      return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return ioAccessDenied;
    case EBADF:
      return ioFileNotOpen;
    case EEXIST:
      return ioFileExists;
    case EROFS:
      return ioWriteProtected;
    case ENXIO:
    case ENODEV:
      return ioDriveNotReady;
    case EIO:
      return writing ? ioWriteFault : ioReadFault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ioDiskWriteError;
    default:
      return ioGeneralFailure;
  }
}

int IOCodeFromCreateErrno(int err) {
  return err == ENOENT ? ioPathNotFound : IOCodeFromErrno(err, true);
}
