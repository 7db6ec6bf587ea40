// The class the teacher works on: its record and the working state kept beside it, never stored
// in the class file. The program holds one for its whole run and each tool one for its own; every
// operation that reads or changes the class is handed it, so a test can make two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/class_record.h"
#include "platform/file_stamp.h"

class TClassRecorder;

// The class file as the open class last read or wrote it.
struct TKnownClassFile {
  std::string Path;
  TFileStamp Stamp;
};

struct TOpenClass {
  TClassRecord ClassRec;
  // The term shown and edited, 1..TermsPerYear.
  int16_t CurrentTerm = 1;
  // A class has been made or loaded and may be edited, saved and printed.
  bool ClassOpen = false;
  // The record holds changes that are not saved yet.
  bool ClassChanged = false;
  // The path of the class file; empty for a class that was never saved.
  std::string ClassFileName;
  // What the class file was when this class last read or wrote it, so that a save can tell
  // whether another program has written or replaced it since; none for a class never saved.
  std::optional<TKnownClassFile> KnownFile;
  // The record as the class file held it when this class last read or wrote it, to tell what
  // the teacher has changed since; none for a class never saved.
  std::optional<TClassRecord> SavedRecord;
  // The .save files that hold this class's unsaved work, kept after a failed save or opened in
  // its place; a save that puts the work in the class file removes them.
  std::vector<TKnownClassFile> RescueFiles;
  // Who keeps the history of the teacher's changes to this class; none in a tool.
  TClassRecorder* Recorder = nullptr;

  TTermRecord& Term() { return ClassRec.Term(CurrentTerm); }
  const TTermRecord& Term() const { return ClassRec.Term(CurrentTerm); }
};
