#include "data/class_file.h"

#include <optional>
#include <string>

#include "data/class_record.h"
#include "data/io_check.h"
#include "platform/class_file_search.h"
#include "platform/dos_path.h"
#include "platform/file_stamp.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "text/ascii_case.h"

namespace {

// Every count and number the gradebook indexes with is checked, so that no file, however
// damaged, makes it read or write outside the record or the tables.
bool CanBeAClass(const TClassRecord& record) {
  if (record.TermsPerYear != 3 && record.TermsPerYear != 4) return false;
  if (record.NumStudents < 0 || record.NumStudents > MaxStudents) return false;
  for (int t = 1; t <= MaxTerms; ++t) {
    const TTermRecord& term = record.Term(t);
    if (term.NumAssignments < 0 || term.NumAssignments > MaxAssignments) return false;
    for (int a = 1; a <= term.NumAssignments; ++a) {
      const TAssignmentRec& assignment = term.Assignment(a);
      if (assignment.Category < 1 || assignment.Category > NumCategories) return false;
      // No dialog stores these; a negative total would pass for a grade, or for none.
      if (assignment.PointsPossible < 0) return false;
      for (int s = 1; s <= record.NumStudents; ++s) {
        if (term.Score(s, a) < NoScore) return false;
      }
    }
  }
  return true;
}

// A typed name becomes NAME.TY, as DOS stored it; a path that already names a class file is
// kept as it is, so a class goes back to the very file it came from.
std::string ClassFilePath(const std::string& fileName) {
  if (HasClassExtension(fileName)) return fileName;
  const TPathParts parts = SplitPath(fileName);
  return parts.Dir + UpperAscii(parts.Name) + ".TY";
}

// The class file as the open class last read or wrote it, so that a save can tell whether
// another program has written or replaced it since.
struct TKnownClassFile {
  std::string Path;
  std::optional<TFileStamp> Stamp;
};
TKnownClassFile KnownFile;

// A file that is gone holds nobody's work, so only one that is there and differs counts.
bool ChangedByAnotherProgram(const std::string& path) {
  if (!KnownFile.Stamp || KnownFile.Path != path) return false;
  const std::optional<TFileStamp> now = StampAt(path);
  return now && *now != *KnownFile.Stamp;
}

std::string BaseName(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  return parts.Name + parts.Ext;
}

// After a reported failure the file is let go quietly: the teacher hears of the first one only.
void CloseAfterFailure(TRecordFile& file) {
  file.Close();
  IOResult();
}

}  // namespace

void LoadClass(TClassHost& host, TClassAccess access) {
  host.CloseGradeSheet();
  ClassOpen = false;
  ClassChanged = false;
  host.DisableClassCommands();
  ClassFileName = ExpandPath(ClassFileName);
  KnownFile = {};

  TRecordFile ClassFile(ClassRecordSize);
  ClassFile.Assign(ClassFileName);
  if (CheckIOError(host)) return;
  ClassFile.Reset(access == TClassAccess::ReadOnly ? TFileAccess::ReadOnly
                                                   : TFileAccess::ReadWrite);
  if (CheckIOError(host)) return CloseAfterFailure(ClassFile);
  ClassFile.Read(&ClassRec);
  if (!IOPending() && !CanBeAClass(ClassRec)) SetIOResult(ioInvalidData);
  if (CheckIOError(host)) return CloseAfterFailure(ClassFile);
  ClassFile.Close();
  if (CheckIOError(host)) return;
  KnownFile = {ClassFileName, ClassFile.Stamp()};

  CurrentTerm = 1;
  for (int16_t t = 1; t <= ClassRec.TermsPerYear; ++t) {
    if (ClassRec.Term(t).NumAssignments > 0) CurrentTerm = t;
  }
  ClassOpen = true;
  ClassChanged = false;
  host.OpenGradeSheet();
  host.UpdateCommands();
}

void SaveClass(TClassHost& host) {
  if (!ClassOpen) return;
  const bool firstSave = ClassFileName.empty();
  if (firstSave) host.AskFileName();
  // An empty name would save a hidden file named only ".TY"; the class stays unsaved instead.
  if (ClassFileName.empty()) return;
  ClassFileName = ExpandPath(ClassFilePath(ClassFileName));
  // A name typed for a new class may be another class's: that file is replaced only when the
  // teacher says so, and a refusal leaves the class unnamed, so the next save asks again.
  if (firstSave && PathExists(ClassFileName)) {
    if (!host.ConfirmReplace(BaseName(ClassFileName))) {
      ClassFileName.clear();
      return;
    }
  }
  // Another program's work is written over only when the teacher says so; a refusal keeps the
  // changes, and the next save asks again.
  if (!firstSave && ChangedByAnotherProgram(ClassFileName) &&
      !host.ConfirmReplaceChanged(BaseName(ClassFileName))) {
    return;
  }
  host.SetSheetMessage("Saving " + ClassRec.ClassName.Str());

  TRecordFile ClassFile(ClassRecordSize);
  ClassFile.Assign(ClassFileName);
  if (CheckIOError(host)) return;
  ClassFile.Rewrite();
  if (CheckIOError(host)) return CloseAfterFailure(ClassFile);
  ClassFile.Write(&ClassRec);
  if (CheckIOError(host)) return CloseAfterFailure(ClassFile);
  ClassFile.Close();
  if (CheckIOError(host)) return;
  KnownFile = {ClassFileName, ClassFile.Stamp()};

  host.SetSheetMessage("");
  ClassChanged = false;
}
