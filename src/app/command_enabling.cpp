#include "app/command_enabling.h"

#include <utility>

#include "commands/gradebook_commands.h"
#include "ui/view.h"

namespace {

TCommandSet Range(uint16_t first, uint16_t last) {
  TCommandSet commands;
  for (uint16_t c = first; c <= last; ++c) commands.Enable(c);
  return commands;
}

// The commands numbered past the class range that need an open class too: the View menu's,
// which need nothing more, and the progress report.
TCommandSet LaterClassCommands() {
  TCommandSet commands = Range(cmClassGrid, cmGradeSheet);
  commands.Enable(cmStatistics);
  commands.Enable(cmProgressReport);

  return commands;
}

}  // namespace

void DisableClassCommands() {
  TCommandSet off = Range(cmFirstClassCommand, cmLastClassCommand);
  off.Enable(LaterClassCommands());
  TView::DisableCommands(off);
}

void UpdateCommands(const TOpenClass& open) {
  TCommandSet off;
  const TClassRecord& record = open.ClassRec;
  const int16_t assignments = open.Term().NumAssignments;
  if (open.CurrentTerm == 1) off.Enable(cmPrevTerm);
  if (open.CurrentTerm == record.TermsPerYear) off.Enable(cmNextTerm);
  if (record.NumStudents == MaxStudents) off.Enable(cmAddStudent);
  if (record.NumStudents == 0) {
    for (uint16_t c : {cmDropStudent, cmEditStudent, cmNewAssignment, cmTermSummary, cmYearSummary,
                       cmStudentGrades, cmMissingWork, cmProgressReport}) {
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
  commands.Enable(LaterClassCommands());
  commands.Disable(off);
  // One change of the set, so the menus hear of it once.
  TView::SetCommands(commands);
}

void UpdateHistoryCommands(const TOpenClass& open, const TClassHistory& history) {
  TCommandSet commands = TView::GetCommands();
  for (const auto& [command, enabled] : {std::pair(cmUndo, history.UndoLabel() != nullptr),
                                         std::pair(cmRedo, history.RedoLabel() != nullptr)}) {
    if (open.ClassOpen && enabled) {
      commands.Enable(command);
    } else {
      commands.Disable(command);
    }
  }
  // The menus hear only of a change: this runs after every event.
  if (commands != TView::GetCommands()) TView::SetCommands(commands);
}
