// An output stream buffer over a file descriptor that keeps why its first failed write failed,
// so that a tool can say so in words instead of only that it failed.
#pragma once

#include <streambuf>

class TDescriptorOutput : public std::streambuf {
 public:
  explicit TDescriptorOutput(int fd);

  // The errno of the first write that failed; 0 while every write has gone.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // Writes what is buffered; whether everything has gone so far.
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[4096];
};
