/*
 * Checks how I/O failures are held, coded and put into words. A recorded failure stays in shared
 * state between calls until IOResult or TakeIOFailure takes it, so a test that records one must
 * also take it or the next test would find it. The other tests need no such state: they map errno
 * values to codes, and codes or whole failures to the text for the screen and for a tool's line.
 */
#include "platform/io_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/dos_path.h"
#include "platform/io_error_text.h"
#include "support/io_failure_cases.h"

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
  // EIO stands here twice because its code depends on the direction: 29 when writing, 30 when
  // reading.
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
  // The file being made is expected to be absent, so ENOENT here can only mean its folder, unlike
  // the plain mapping, which gives 2.
  EXPECT_EQ(IOCodeFromCreateErrno(ENOENT), ioPathNotFound);
  EXPECT_EQ(IOCodeFromCreateErrno(EIO), ioWriteFault);
}

TEST(IOErrorText, NamedCodesAndTheRest) {
  struct Case {
    int Code;
    const char* Text;
  };
  // Codes without words of their own, such as 2, 101 and 5, fall back to the bare number.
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

// The words after the error box, on the screen and in a tool's line, for every code.
TEST(IOFailureWords, EveryCodeTheProgramReportsHasItsWords) {
  const std::vector<TIOFailureCase> cases = IOFailureCases();
  // This loop catches a reported code that has no case; without it, the wording checks below would
  // pass over such a code in silence.
  for (const int code : ReportedIOCodes) {
    const bool covered = std::any_of(cases.begin(), cases.end(), [&](const TIOFailureCase& c) {
      return c.Failure.Code == code;
    });
    EXPECT_TRUE(covered) << "code " << code;
  }
  for (const TIOFailureCase& c : cases) {
    EXPECT_EQ(IOFailureLine(c.Failure, 43), c.Screen) << "code " << c.Failure.Code;
    EXPECT_EQ(IOFailureToolLine(c.Failure, c.Given), c.Tool) << "code " << c.Failure.Code;
  }
}

// A path too long for the line loses its front, where its names tell least; one of the current
// folder goes by its name, and a failure without words of its own by its code.
TEST(IOFailureWords, LongPathsLoseTheirFront) {
  const TIOFailure deep =
      SystemFailure(ioAccessDenied, EACCES, "/home/teacher/school/2024/autumn/classes");
  // The prefix takes 19 characters and the dots 3, which leaves the last 21 of the path's 40 to
  // fill a width of 43. Uncut, the line needs 59 and fits in 80.
  EXPECT_EQ(IOFailureLine(deep, 43), "Permission denied: ...l/2024/autumn/classes");
  EXPECT_EQ(IOFailureLine(deep, 80), "Permission denied: /home/teacher/school/2024/autumn/classes");
  const TIOFailure here = SystemFailure(ioAccessDenied, EACCES, ExpandPath("sub/ALG.TY"));
  EXPECT_EQ(IOFailureLine(here, 80), "Permission denied: " + ExpandPath("sub/ALG.TY"));
  TIOFailure bare;
  bare.Code = ioGeneralFailure;
  EXPECT_EQ(IOFailureLine(bare, 43), "MS/DOS Error 31");
  EXPECT_EQ(IOFailureToolLine(bare, "ALG.TY"), "ALG.TY: MS/DOS Error 31");
}

// The words travel with the code and go with it.
TEST(IOResult, TheWordsGoWithTheCode) {
  SetIOFailure(FoundFault(ioDiskReadError, "/x/NOTES.TY", "not a class file", "312 bytes"));
  // The later failure is dropped whole, so the code of one never appears with the path of another.
  SetIOFailure(FoundFault(ioFileNotFound, "/x/OTHER.TY", "no such file"));
  const TIOFailure taken = TakeIOFailure();
  EXPECT_EQ(taken.Code, ioDiskReadError);
  EXPECT_EQ(taken.Path, "/x/NOTES.TY");
  EXPECT_EQ(taken.Detail, "312 bytes");
  EXPECT_EQ(TakeIOFailure().Code, 0);
  SetIOFailure(FoundFault(ioFileNotFound, "/x/OTHER.TY", "no such file"));
  // Taking just the code discards the words as well, so the path is empty afterwards.
  EXPECT_EQ(IOResult(), ioFileNotFound);
  EXPECT_EQ(TakeIOFailure().Path, "");
}
