#include "workflow/new_class.h"

#include "data/class_record.h"
#include "data/roster.h"
#include "dialogs/categories_dialog.h"
#include "dialogs/class_options_dialog.h"
#include "dialogs/student_dialogs.h"

void NewClass(TClassHost& host) {
  host.CloseGradeSheet();
  ResetClassRecord();
  CurrentTerm = 1;
  ClassFileName.clear();
  ClassOpen = true;
  ClassChanged = true;
  // What the teacher cancels keeps the values of a new class.
  EditClassOptions(host);
  EditCategories();
  // Students are asked for one after another until a name is left empty or the class is full.
  while (NameNewStudent()) {
  }
  SortStudents(ClassRec);
  host.OpenGradeSheet();
  host.UpdateCommands();
}
