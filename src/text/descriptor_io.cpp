/*
 * Repeats one call, read or write, from the byte where the last one stopped until the whole size
 * has gone.
 */
#include "text/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

namespace {

template <class TBytes, class TCall>
std::size_t Transfer(int fd, TBytes* bytes, std::size_t size, TCall call) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = call(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A call that moves nothing does not set errno, so an older value is cleared here.
      if (n == 0) errno = 0;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace

std::size_t ReadFully(int fd, void* data, std::size_t size) {
  return Transfer(fd, static_cast<char*>(data), size, read);
}

std::size_t WriteFully(int fd, const void* data, std::size_t size) {
  return Transfer(fd, static_cast<const char*>(data), size, write);
}
