/*
 * Builds the whole menu bar from one table in a single call. Each item ties a title to the command
 * it gives, the key that gives it without the menu, the help context of its hint and the key's
 * name as shown. The status line looks its hints up by these help contexts, so an item with a new
 * context needs an entry there too, or it shows the default hint.
 */
#include "app/menus.h"

#include <utility>
#include <vector>

#include "commands/gradebook_commands.h"
#include "ui/keys.h"

std::unique_ptr<TMenuBar> InitMenuBar() {
  // The tildes enclose one letter of each title, which differs within a menu and among the menu
  // titles; C serves both the class and the categories item because they are in different menus.
  // The key's name is a separate text, so changing a hot key means changing both fields.
  std::vector<TSubMenu> menus = {
      {"~C~lasses",
       hcClassesMenu,
       {{"~M~ake class...", cmMakeClass, kbNoKey, hcMakeClass, ""},
        {"~O~pen class...", cmOpenClass, kbF3, hcOpenClass, "F3"},
        {"~S~ave class", cmSaveClass, kbF2, hcSaveClass, "F2"},
        MenuSeparator(),
        {"edit ~C~lass...", cmEditClass, kbNoKey, hcEditClass, ""},
        {"edit ~G~rading...", cmEditGrading, kbNoKey, hcEditGrading, ""},
        MenuSeparator(),
        {"~N~ext term", cmNextTerm, kbCtrlPgDn, hcNextTerm, "Ctrl-PgDn"},
        {"~P~rev term", cmPrevTerm, kbCtrlPgUp, hcPrevTerm, "Ctrl-PgUp"}}},
      {"~S~tudents",
       hcStudentsMenu,
       {{"~A~dd  student...", cmAddStudent, kbNoKey, hcAddStudent, ""},
        {"~D~rop student...", cmDropStudent, kbNoKey, hcDropStudent, ""},
        MenuSeparator(),
        {"edit ~S~tudent...", cmEditStudent, kbNoKey, hcEditStudent, ""}}},
      {"~A~ssignments",
       hcAssignmentsMenu,
       {{"~N~ew  assignment...", cmNewAssignment, kbNoKey, hcNewAssignment, ""},
        {"~D~rop assignment...", cmDropAssignment, kbNoKey, hcDropAssignment, ""},
        MenuSeparator(),
        {"edit ~A~ssignment...", cmEditAssignment, kbNoKey, hcEditAssignment, ""},
        {"edit ~C~ategories...", cmEditCategories, kbNoKey, hcEditCategories, ""}}},
      {"~R~eports",
       hcReportsMenu,
       {{"~T~erm summary", cmTermSummary, kbNoKey, hcTermSummary, ""},
        {"~Y~ear summary", cmYearSummary, kbNoKey, hcYearSummary, ""},
        MenuSeparator(),
        {"~S~tudent grades", cmStudentGrades, kbNoKey, hcStudentGrades, ""},
        {"~M~issing work", cmMissingWork, kbNoKey, hcMissingWork, ""},
        {"~P~rogress report...", cmProgressReport, kbNoKey, hcProgressReport, ""}}},
      // Ctrl-Y is a hot key only where the menu bar sees keys: in a dialog's input line it
      // still empties the line.
      {"~E~dit",
       hcEditMenu,
       {{"~U~ndo", cmUndo, kbCtrlZ, hcUndo, "Ctrl-Z"},
        {"~R~edo", cmRedo, kbCtrlY, hcRedo, "Ctrl-Y"}}},
      // F4 goes to the grid; from the grid it comes back to the grade sheet (the application
      // turns it into that item's command there).
      {"~V~iew",
       hcViewMenu,
       {{"~C~lass grid", cmClassGrid, kbF4, hcClassGrid, "F4"},
        {"~G~rade sheet", cmGradeSheet, kbNoKey, hcGradeSheet, "F4"},
        {"~S~tatistics", cmStatistics, kbNoKey, hcStatistics, ""}}},
  };
  return std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), std::move(menus));
}
