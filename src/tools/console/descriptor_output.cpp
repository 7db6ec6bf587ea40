/*
 * Characters gather in buffer_ until overflow or sync has Drain write them out and start the
 * buffer anew; error_ keeps the first failure, and from then on both report failure.
 */
#include "tools/console/descriptor_output.h"

#include <cerrno>

#include "text/descriptor_io.h"

TDescriptorOutput::TDescriptorOutput(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type ch) {
  if (!Drain()) return traits_type::eof();
  // An eof asks only for the flush, with no character to store.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int TDescriptorOutput::sync() {
  return Drain() ? 0 : -1;
}

// WriteFully may fall short with errno 0; EIO then stands in, since 0 in error_ means success.
bool TDescriptorOutput::Drain() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // After a failure nothing more is written, so that the output ends where it failed.
  if (error_ == 0 && WriteFully(fd_, pbase(), size) < size) error_ = errno != 0 ? errno : EIO;
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}
