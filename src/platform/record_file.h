// A file of fixed-size records, as DOS typed files were: every step leaves its result pending
// (see io_result.h) and does nothing while a code is pending.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/ending_signals.h"
#include "platform/folder_walk.h"

enum class TFileAccess { ReadWrite, ReadOnly };

class TRecordFile {
 public:
  explicit TRecordFile(std::size_t recordSize);
  ~TRecordFile();
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;

  // Names the file that the next Reset or Rewrite opens.
  void Assign(const std::string& path);
  // Opens the existing file. Read-write access refuses a file without its owner's write
  // permission with code 5, as DOS refused a read-only file, whoever runs the program; on a
  // read-only medium it opens the file for reading, and only a save gives 19.
  void Reset(TFileAccess access = TFileAccess::ReadWrite);
  // Starts a new content for the file. It is written to a temporary file beside it; only a
  // Close that follows a fully successful write puts it in place of the old file. Until then the
  // ending signals wait, so that none can leave the temporary file behind. Links on the way are
  // followed only when their owner is the user running the program or the owner of the folder
  // they stand in; another's link gives code 5.
  void Rewrite();
  // Reads one record; a file that ends before a whole record gives code 100.
  void Read(void* record);
  // Writes one record; a write that stops short, a full disk, gives code 101.
  void Write(const void* record);
  // Releases the file. A failed step has already let go of the descriptor and of an unfinished
  // new content; closing after it, or with a code pending, reports nothing more.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }

 private:
  // Whether a record may move: nothing pending and the file open.
  bool Ready();
  void FailTransfer(bool writing);
  void Fail(int code);
  void Release();

  std::size_t recordSize_;
  std::string path_;
  TFolderEntry target_;        // where a new content goes, held open while it is written
  std::string temporaryName_;  // the new content's file beside it, while it is being written
  std::optional<TEndingSignalsBlock> temporaryFileWindow_;  // while that file exists
  int fd_ = -1;
  bool failed_ = false;
};
