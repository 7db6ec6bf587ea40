#include "platform/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include "text/descriptor_io.h"

namespace {

TFileCalls systemCalls_;
TFileCalls* callsInUse_ = &systemCalls_;

}  // namespace

int TFileCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) {
  return openat(folder, name, flags, mode);
}

std::size_t TFileCalls::WriteAll(int fd, const void* data, std::size_t size) {
  return WriteFully(fd, data, size);
}

int TFileCalls::Sync(int fd) {
  return fsync(fd);
}

int TFileCalls::RenameAt(int folder, const char* from, const char* to, unsigned flags) {
  return renameat2(folder, from, folder, to, flags);
}

int TFileCalls::LinkAt(int folder, const char* from, const char* to) {
  return linkat(folder, from, folder, to, 0);
}

int TFileCalls::UnlinkAt(int folder, const char* name) {
  return unlinkat(folder, name, 0);
}

int TFileCalls::ChangeOwner(int fd, uid_t owner, gid_t group) {
  return fchown(fd, owner, group);
}

int TFileCalls::Lock(int fd, int operation) {
  return flock(fd, operation);
}

TFileCalls& FileCalls() {
  return *callsInUse_;
}

TFileCallsStandIn::TFileCallsStandIn(TFileCalls& calls) : previous_(callsInUse_) {
  callsInUse_ = &calls;
}

TFileCallsStandIn::~TFileCallsStandIn() {
  callsInUse_ = previous_;
}
