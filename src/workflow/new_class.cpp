#include "workflow/new_class.h"

#include "data/class_edit.h"
#include "data/roster.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/student_dialogs.h"

void NewClass(TClassHost& host, TOpenClass& open) {
  host.CloseGradeSheet();
  ResetClassRecord(open.ClassRec);
  open.CurrentTerm = 1;
  open.ClassFileName.clear();
  open.KnownFile.reset();
  open.SavedRecord.reset();
  open.RescueFiles.clear();
  open.ClassOpen = true;
  open.ClassChanged = true;
  // What the teacher cancels keeps the values of a new class.
  EditClassOptions(host, open);
  EditCategories(open);
  // Students are asked for one after another until a name is left empty or the class is full.
  while (NameNewStudent(open)) {
  }
  SortStudents(open.ClassRec);
  // What making the class took is no change anyone would take back: its history starts here.
  if (open.Recorder != nullptr) open.Recorder->ClassReplaced(open);
  host.OpenGradeSheet();
  host.UpdateCommands();
}
