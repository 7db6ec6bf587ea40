// A file of fixed-size records, as DOS typed files were: every step leaves its result pending
// (see io_result.h) and does nothing while a code is pending.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ending_signals.h"
#include "platform/file_stamp.h"
#include "platform/folder_walk.h"
#include "platform/io_result.h"

enum class TFileAccess { ReadWrite, ReadOnly };

// Whether `name` is one that a save of the file named `file` gives the new content or the old
// file's second name while it runs: what a save cut short leaves beside the file.
bool IsSaveLeftover(std::string_view name, std::string_view file);

class TRecordFile {
 public:
  explicit TRecordFile(std::size_t recordSize);
  ~TRecordFile();
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;

  // Names the file that the next Reset, Rewrite or CreateNew opens.
  void Assign(const std::string& path);
  // Opens the existing file. Read-write access refuses a file without its owner's write
  // permission with code 5, as DOS refused a read-only file, whoever runs the program; on a
  // read-only medium it opens the file for reading, and only a save gives 19.
  void Reset(TFileAccess access = TFileAccess::ReadWrite);
  // Starts a new content for the file. It is written to a temporary file beside it; only a
  // Close that follows a fully successful write puts it in place of the old file, and a folder
  // that then cannot be synced gets the old file back. Until then the ending signals wait, so
  // that none can leave the temporary file behind. Links on the way are
  // followed only when their owner is the user running the program or the owner of the folder
  // they stand in; another's link gives code 5.
  void Rewrite();
  // Creates the file, which must not be there yet: never over another file, nor through a link
  // that stands at its name. Mode 0600, since nobody chose to share what it holds. It is written
  // under a temporary name beside it and gets its own name only at a Close that follows a fully
  // successful write, so that the name only ever holds the whole content; a name that is taken
  // gives code 80. Until then the ending signals wait, as for Rewrite.
  void CreateNew();
  // Reads one record; a file that ends before a whole record gives code 100.
  void Read(void* record);
  // Writes one record; a write that stops short, a full disk, gives code 101.
  void Write(const void* record);
  // Releases the file. A failed step has already let go of the descriptor and of an unfinished
  // new content; closing after it, or with a code pending, reports nothing more.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  // What the file was when Reset opened it, or when Close put its new content in place; none
  // before either, or after a failure.
  const std::optional<TFileStamp>& Stamp() const { return stamp_; }

 private:
  // Lets go of what an earlier step left open, for a step that opens the file anew; false while
  // a code is pending, and the step then does nothing.
  bool Begin();
  // Whether a record may move: nothing pending and the file open.
  bool Ready();
  void Fail(TIOFailure failure);
  // A system call on the file failed with `err`.
  void FailCall(int code, int err);
  // The file could not be made in its folder.
  void FailMaking(int err);
  // What stands at the path is no file: a folder, or a device.
  TIOFailure NotAFile(const struct stat& info) const;
  void Release();
  // Renames the new content over the target and syncs the folder; a failed sync puts the old
  // file back where the file system allows. 0 or the errno of the step that failed.
  int PutInPlace();
  // Gives a new file's content its name, which must still be free, and syncs the folder; 0 or
  // the errno of the step that failed.
  int PutUnderNewName();

  std::size_t recordSize_;
  std::string path_;
  TFolderEntry target_;      // where a new content goes, held open while it is written
  std::string writtenName_;  // the new content's file in the target's folder, while written
  std::string newName_;      // the name a new file gets at Close
  bool replacing_ = false;   // whether Close renames it over the target's name
  std::optional<TEndingSignalsBlock> writingWindow_;  // while the new content's file exists
  std::optional<TFileStamp> stamp_;
  int fd_ = -1;
  bool failed_ = false;
};
