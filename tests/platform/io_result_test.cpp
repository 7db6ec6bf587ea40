#include "platform/io_result.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io_error_text.h"

TEST(IOResult, FirstFailureStaysPendingUntilTaken) {
  EXPECT_EQ(IOResult(), 0);
  SetIOResult(ioDiskReadError);
  SetIOResult(ioFileNotFound);
  EXPECT_TRUE(IOPending());
  EXPECT_EQ(IOResult(), ioDiskReadError);
  EXPECT_FALSE(IOPending());
  EXPECT_EQ(IOResult(), 0);
}

TEST(IOResult, ErrnoMapsToDosCodes) {
  struct Case {
    int Err;
    bool Writing;
    int Code;
  };
  const Case cases[] = {
      {ENOENT, false, 2},  {ENOTDIR, false, 3}, {EMFILE, false, 4},  {ENFILE, true, 4},
      {EACCES, false, 5},  {EPERM, true, 5},    {EISDIR, false, 5},  {EBADF, true, 103},
      {EROFS, true, 19},   {ENXIO, false, 21},  {ENODEV, true, 21},  {EIO, true, 29},
      {EIO, false, 30},    {ENOSPC, true, 101}, {EDQUOT, true, 101}, {EEXIST, true, 80},
      {EINVAL, false, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IOCodeFromErrno(c.Err, c.Writing), c.Code) << "errno " << c.Err;
  }
}

TEST(IOResult, AMissingNameWhileMakingAFileIsAMissingFolder) {
  EXPECT_EQ(IOCodeFromCreateErrno(ENOENT), ioPathNotFound);
  EXPECT_EQ(IOCodeFromCreateErrno(EIO), ioWriteFault);
}

TEST(IOErrorText, NamedCodesAndTheRest) {
  struct Case {
    int Code;
    const char* Text;
  };
  const Case cases[] = {
      {19, "Error 19 - Disk is write-protected"},
      {21, "Error 21 - Disk is not ready"},
      {28, "Error 28 - Printer is off-line"},
      {29, "Error 29 - Printer is off-line"},
      {100, "Error 100 - Disk read error"},
      {2, "MS/DOS Error 2"},
      {101, "MS/DOS Error 101"},
      {5, "MS/DOS Error 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(IOErrorText(c.Code), c.Text);
}
