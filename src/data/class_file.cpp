#include "data/class_file.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "data/class_edit.h"
#include "data/io_check.h"
#include "data/rescued_work.h"
#include "platform/class_file_lock.h"
#include "platform/class_file_search.h"
#include "platform/dos_path.h"
#include "platform/file_stamp.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "text/ascii_case.h"

namespace {

// What makes a record no class: a short word for the message line and the whole of it.
struct TNotAClass {
  std::string Short;
  std::string Full;
};

// Every count and number the gradebook indexes with is checked, so that no file, however
// damaged, makes it read or write outside the record or the tables; what is wrong, when anything.
std::optional<TNotAClass> WhyNotAClass(const TClassRecord& record) {
  using std::to_string;
  if (record.TermsPerYear != 3 && record.TermsPerYear != 4) {
    const std::string seen = to_string(record.TermsPerYear) + " terms a year";
    return TNotAClass{seen, seen + " where a class has 3 or 4"};
  }
  if (record.NumStudents < 0 || record.NumStudents > MaxStudents) {
    const std::string seen = to_string(record.NumStudents) + " students";
    return TNotAClass{seen, seen + " where a class has at most 40"};
  }
  for (int t = 1; t <= MaxTerms; ++t) {
    const TTermRecord& term = record.Term(t);
    const std::string ofTerm = " of term " + to_string(t);
    if (term.NumAssignments < 0 || term.NumAssignments > MaxAssignments) {
      const std::string seen = to_string(term.NumAssignments) + " assignments";
      return TNotAClass{seen, seen + " in term " + to_string(t) + " where a term has at most 60"};
    }
    for (int a = 1; a <= term.NumAssignments; ++a) {
      const TAssignmentRec& assignment = term.Assignment(a);
      const std::string where = "assignment " + to_string(a) + ofTerm;
      if (assignment.Category < 1 || assignment.Category > NumCategories) {
        const std::string seen = "category " + to_string(assignment.Category);
        return TNotAClass{seen, seen + " for " + where + " where a class has categories 1 to 4"};
      }
      // No dialog stores these; a negative total would pass for a grade, or for none.
      if (assignment.PointsPossible < 0) {
        const std::string seen = to_string(assignment.PointsPossible) + " points possible";
        return TNotAClass{seen, seen + " for " + where};
      }
      for (int s = 1; s <= record.NumStudents; ++s) {
        if (term.Score(s, a) < NoScore) {
          const std::string seen = "a score of " + to_string(term.Score(s, a));
          return TNotAClass{seen, seen + " for student " + to_string(s) + " on " + where};
        }
      }
    }
  }
  return std::nullopt;
}

// A typed name becomes NAME.TY, as DOS stored it; a path that already names a class file is
// kept as it is, so a class goes back to the very file it came from.
std::string ClassFilePath(const std::string& fileName) {
  if (HasClassExtension(fileName)) return fileName;
  const TPathParts parts = SplitPath(fileName);
  return parts.Dir + UpperAscii(parts.Name) + ".TY";
}

// A file at the class file's path that the teacher has agreed to have replaced, as it was when
// they were asked.
struct TConsent {
  bool Given = false;
  std::optional<TFileStamp> Stamp;
};

// Whether a save may write the class file without asking, and what stands there when not: only
// the class's own file as it last read or wrote it may be written over, or a file the teacher
// has agreed to replace since, unchanged. A file that is gone holds nobody's work.
bool MayWrite(const TOpenClass& open, const std::string& path, bool firstSave,
              const TConsent& consent, std::optional<TFileStamp>& there) {
  there = StampAt(path);
  if (consent.Given && there == consent.Stamp) return true;
  if (firstSave) return !PathExists(path);
  if (!open.KnownFile || open.KnownFile->Path != path) return true;
  return !there || *there == open.KnownFile->Stamp;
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

// The steps that write the record and put it in place, while the lock keeps other saves out.
TClassFileResult WriteClassFile(TClassHost& host, TOpenClass& open) {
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
  open.SavedRecord = open.ClassRec;
  // The work the .save files kept is in the class file now. One that cannot be removed is older
  // than the class file from now on, and is not offered again.
  for (const TKnownClassFile& rescued : open.RescueFiles) {
    if (!RemoveRescuedWork(rescued)) IOResult();
  }
  open.RescueFiles.clear();
  if (open.Recorder != nullptr) open.Recorder->ClassSaved(open);
  return {};
}

}  // namespace

TClassFileResult LoadClass(TClassHost& host, TOpenClass& open, TClassAccess access) {
  host.CloseGradeSheet();
  open.ClassOpen = false;
  open.ClassChanged = false;
  host.DisableClassCommands();
  open.ClassFileName = ExpandPath(open.ClassFileName);
  open.KnownFile.reset();
  open.SavedRecord.reset();
  open.RescueFiles.clear();
  // The class that was open is gone, whatever comes of the load, and its history with it.
  if (open.Recorder != nullptr) open.Recorder->ClassReplaced(open);

  TRecordFile classFile(ClassRecordSize);
  classFile.Assign(open.ClassFileName);
  if (const int code = CheckIOError(host)) return Failed(code);
  classFile.Reset(access == TClassAccess::ReadOnly ? TFileAccess::ReadOnly
                                                   : TFileAccess::ReadWrite);
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Read(&open.ClassRec);
  if (!IOPending()) {
    if (const std::optional<TNotAClass> why = WhyNotAClass(open.ClassRec)) {
      SetIOFailure(
          FoundFault(ioInvalidData, open.ClassFileName, "not a class file", why->Short, why->Full));
    }
  }
  if (const int code = CheckIOError(host)) return CloseAfterFailure(classFile, code);
  classFile.Close();
  if (const int code = CheckIOError(host)) return Failed(code);
  open.KnownFile = Known(open.ClassFileName, classFile);
  // A class that may be saved is where saves cut short are cleared away, when no other
  // program is saving there at that moment.
  if (access == TClassAccess::ReadWrite) {
    const TClassFileLock lock(open.ClassFileName, std::chrono::seconds(0));
    lock.RemoveSaveLeftovers();
  }

  open.CurrentTerm = 1;
  for (int16_t t = 1; t <= open.ClassRec.TermsPerYear; ++t) {
    if (open.ClassRec.Term(t).NumAssignments > 0) open.CurrentTerm = t;
  }
  open.ClassOpen = true;
  open.ClassChanged = false;
  open.SavedRecord = open.ClassRec;
  if (open.Recorder != nullptr) open.Recorder->ClassReplaced(open);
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
  const std::string& path = open.ClassFileName;
  // The file is looked at again under the lock, since another program may have saved it
  // between the question and the lock; the question itself is asked with the lock let go, so
  // that no other program waits on the teacher's answer.
  TConsent consent;
  for (;;) {
    std::optional<TFileStamp> there;
    {
      const TClassFileLock lock(path, ClassFileLockPatience);
      if (!lock.Held()) {
        SetIOFailure(lock.Failure());
        return Failed(CheckIOError(host));
      }
      if (MayWrite(open, path, firstSave, consent, there)) {
        lock.RemoveSaveLeftovers();
        return WriteClassFile(host, open);
      }
    }
    // A name typed for a new class may be another class's, and the class's own file may hold
    // another program's work: either is replaced only when the teacher says so. A refusal keeps
    // the changes, and a new class unnamed, so the next save asks again.
    const std::string name = BaseName(path);
    if (!(firstSave ? host.ConfirmReplace(name) : host.ConfirmReplaceChanged(name))) {
      if (firstSave) open.ClassFileName.clear();
      return {TFileOutcome::Refused};
    }
    consent = {true, there};
  }
}
