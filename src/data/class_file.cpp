#include "data/class_file.h"

#include <optional>
#include <string>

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

// A file that is gone holds nobody's work, so only one that is there and differs counts.
bool ChangedByAnotherProgram(const TOpenClass& open, const std::string& path) {
  if (!open.KnownFile || open.KnownFile->Path != path) return false;
  const std::optional<TFileStamp> now = StampAt(path);
  return now && *now != open.KnownFile->Stamp;
}

std::string BaseName(const std::string& path) {
  const TPathParts parts = SplitPath(path);
  return parts.Name + parts.Ext;
}

TClassFileResult Failed(int code) {
  return {TFileOutcome::Failed, code};
}

// After a reported failure the file is let go quietly: the teacher hears of the first one only.
TClassFileResult CloseAfterFailure(TRecordFile& file, int code) {
  file.Close();
  IOResult();
  return Failed(code);
}

// The stamp of a file just read or written, under the name it was read or written by.
std::optional<TKnownClassFile> Known(const std::string& path, const TRecordFile& file) {
  if (!file.Stamp()) return std::nullopt;
  return TKnownClassFile{path, *file.Stamp()};
}

}  // namespace

TClassFileResult LoadClass(TClassHost& host, TOpenClass& open, TClassAccess access) {
  host.CloseGradeSheet();
  open.ClassOpen = false;
  open.ClassChanged = false;
  host.DisableClassCommands();
  open.ClassFileName = ExpandPath(open.ClassFileName);
  open.KnownFile.reset();

  TRecordFile classFile(ClassRecordSize);
  classFile.Assign(open.ClassFileName);
  if (const int code = CheckIOError(host)) return Failed(code);
  classFile.Reset(access == TClassAccess::ReadOnly ? TFileAccess::ReadOnly
                                                   : TFileAccess::ReadWrite);
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Read(&open.ClassRec);
  if (!IOPending() && !CanBeAClass(open.ClassRec)) SetIOResult(ioInvalidData);
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Close();
  if (const int code = CheckIOError(host)) return Failed(code);
  open.KnownFile = Known(open.ClassFileName, classFile);

  open.CurrentTerm = 1;
  for (int16_t t = 1; t <= open.ClassRec.TermsPerYear; ++t) {
    if (open.ClassRec.Term(t).NumAssignments > 0) open.CurrentTerm = t;
  }
  open.ClassOpen = true;
  open.ClassChanged = false;
  host.OpenGradeSheet();
  host.UpdateCommands();
  return {};
}

TClassFileResult SaveClass(TClassHost& host, TOpenClass& open) {
  if (!open.ClassOpen) return {TFileOutcome::NotOpen};
  const bool firstSave = open.ClassFileName.empty();
  if (firstSave) open.ClassFileName = host.AskFileName(open.ClassRec.ClassName.View());
  // An empty name would save a hidden file named only ".TY"; the class stays unsaved instead.
  if (open.ClassFileName.empty()) return {TFileOutcome::NoName};
  open.ClassFileName = ExpandPath(ClassFilePath(open.ClassFileName));
  // A name typed for a new class may be another class's: that file is replaced only when the
  // teacher says so, and a refusal leaves the class unnamed, so the next save asks again.
  if (firstSave && PathExists(open.ClassFileName)) {
    if (!host.ConfirmReplace(BaseName(open.ClassFileName))) {
      open.ClassFileName.clear();
      return {TFileOutcome::Refused};
    }
  }
  // Another program's work is written over only when the teacher says so; a refusal keeps the
  // changes, and the next save asks again.
  if (!firstSave && ChangedByAnotherProgram(open, open.ClassFileName) &&
      !host.ConfirmReplaceChanged(BaseName(open.ClassFileName))) {
    return {TFileOutcome::Refused};
  }
  host.SetSheetMessage("Saving " + open.ClassRec.ClassName.Str());

  TRecordFile classFile(ClassRecordSize);
  classFile.Assign(open.ClassFileName);
  if (const int code = CheckIOError(host)) return Failed(code);
  classFile.Rewrite();
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Write(&open.ClassRec);
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Close();
  if (const int code = CheckIOError(host)) return Failed(code);
  open.KnownFile = Known(open.ClassFileName, classFile);

  host.SetSheetMessage("");
  open.ClassChanged = false;
  return {};
}
