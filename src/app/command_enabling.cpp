#include "app/command_enabling.h"

#include "commands/gradebook_commands.h"
#include "data/class_record.h"
#include "ui/view.h"

namespace {

TCommandSet Range(uint16_t first, uint16_t last) {
  TCommandSet commands;
  for (uint16_t c = first; c <= last; ++c) commands.Enable(c);
  return commands;
}

}  // namespace

void DisableClassCommands() {
  TView::DisableCommands(Range(cmFirstClassCommand, cmLastClassCommand));
}

void UpdateCommands() {
  TCommandSet off;
  const int16_t assignments = ClassRec.Term(CurrentTerm).NumAssignments;
  if (CurrentTerm == 1) off.Enable(cmPrevTerm);
  if (CurrentTerm == ClassRec.TermsPerYear) off.Enable(cmNextTerm);
  if (ClassRec.NumStudents == MaxStudents) off.Enable(cmAddStudent);
  if (ClassRec.NumStudents == 0) {
    for (uint16_t c : {cmDropStudent, cmEditStudent, cmNewAssignment, cmTermSummary, cmYearSummary,
                       cmStudentGrades, cmMissingWork}) {
      off.Enable(c);
    }
  }
  if (assignments == MaxAssignments) off.Enable(cmNewAssignment);
  if (assignments == 0) {
    for (uint16_t c :
         {cmDropAssignment, cmEditAssignment, cmTermSummary, cmStudentGrades, cmMissingWork}) {
      off.Enable(c);
    }
  }
  TCommandSet commands = TView::GetCommands();
  commands.Enable(Range(cmOpenClass, cmLastClassCommand));
  commands.Disable(off);
  // One change of the set, so the menus hear of it once.
  TView::SetCommands(commands);
}
