#include "platform/io_result.h"

#include <cerrno>

namespace {
int Pending = 0;
}

int IOResult() {
  const int code = Pending;
  Pending = 0;
  return code;
}

bool IOPending() {
  return Pending != 0;
}

void SetIOResult(int code) {
  if (Pending == 0) Pending = code;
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
