#include "text/descriptor_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace {

// A pipe holding `bytes`, its writing end closed, so a read past them meets the end.
int PipeHolding(const std::string& bytes) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const ssize_t written = write(ends[1], bytes.data(), bytes.size());
  close(ends[1]);
  if (written != static_cast<ssize_t>(bytes.size())) {
    close(ends[0]);
    return -1;
  }
  return ends[0];
}

TEST(DescriptorIo, ReadStopsAtTheEndWithoutAnError) {
  const int fd = PipeHolding("abcde");
  ASSERT_GE(fd, 0);
  char buffer[8] = {};
  errno = EINVAL;
  EXPECT_EQ(ReadFully(fd, buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  EXPECT_EQ(ReadFully(fd, buffer, sizeof buffer), 2u);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(std::string(buffer, 2), "de");
  close(fd);
}

TEST(DescriptorIo, FailuresLeaveTheirReason) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(WriteFully(full, "x", 1), 0u);
  EXPECT_EQ(errno, ENOSPC);
  close(full);
  char byte = 0;
  EXPECT_EQ(ReadFully(full, &byte, 1), 0u);
  EXPECT_EQ(errno, EBADF);
}

TEST(DescriptorIo, WriteTakesEveryByteAcrossAFullPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // More than a pipe holds at once, so the write is taken in several parts as it is read.
  const std::string bytes(1 << 18, 'q');
  std::string got(bytes.size() + 1, '\0');
  std::size_t read = 0;
  std::thread reader([&] { read = ReadFully(ends[0], got.data(), got.size()); });
  EXPECT_EQ(WriteFully(ends[1], bytes.data(), bytes.size()), bytes.size());
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(read, bytes.size());
  EXPECT_TRUE(got.substr(0, read) == bytes);
}

}  // namespace
