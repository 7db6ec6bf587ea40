/*
 * Chooses the line of text that goes with a help context and builds the status line that shows it.
 * Hint tries its sources in a fixed order: letters folded in the focused input line, then the undo
 * and redo steps of the history, then the Hints table, then DefaultHint. The folded letters and
 * the history are looked up afresh on every call, so the text follows them without being told. The
 * history is only read, and a null one counts as having no steps.
 */
#include "app/hint_status_line.h"

#include <string_view>
#include <utility>

#include "commands/gradebook_commands.h"
#include "ui/commands.h"
#include "ui/input_line.h"
#include "ui/keys.h"

namespace {

// Contexts First..Last share a hint.
struct THint {
  // Both ends are included, so an entry for a single context names it twice. A range serves
  // neighbours with one text: hcAssignmentCategory to hcAssignmentCategory + 3 is 1037 to 1040,
  // the numbers of the category buttons.
  uint16_t First;
  uint16_t Last;
  std::string_view Text;
};

// Searched from the top, and the first range that holds the context wins. The ranges do not
// overlap, so their order is free; an entry that overlapped an earlier one would lose the contexts
// they share. hcUndo and hcRedo are absent because Hint answers them before it gets here.
// hcTermsPerYear + 1 is the second radio button, so its text must stay in step with the order of
// the buttons.
constexpr THint Hints[] = {
    {hcClassesMenu, hcClassesMenu, "Open, save, and edit classes"},
    {hcMakeClass, hcMakeClass, "Make a new class"},
    {hcOpenClass, hcOpenClass, "Open a class or make a new class"},
    {hcSaveClass, hcSaveClass, "Save changes made to the current class"},
    {hcEditClass, hcEditClass, "Change class name and various options"},
    {hcEditGrading, hcEditGrading, "Change letter grade cutoffs"},
    {hcNextTerm, hcNextTerm, "Move into the next term"},
    {hcPrevTerm, hcPrevTerm, "Move into the previous term"},
    {hcStudentsMenu, hcStudentsMenu, "Add, drop, and edit students"},
    {hcAddStudent, hcAddStudent, "Add a new student to the class"},
    {hcDropStudent, hcDropStudent, "Drop a student from the class"},
    {hcEditStudent, hcEditStudent, "Change a student's name"},
    {hcAssignmentsMenu, hcAssignmentsMenu, "Add, drop, and edit assignments"},
    {hcNewAssignment, hcNewAssignment, "Add a new assignment to the gradebook"},
    {hcDropAssignment, hcDropAssignment, "Drop an assignment from the gradebook"},
    {hcEditAssignment, hcEditAssignment, "Change assignment information"},
    {hcEditCategories, hcEditCategories, "Change category names and weights"},
    {hcReportsMenu, hcReportsMenu, "Report on student grades"},
    {hcTermSummary, hcTermSummary, "Summarize grades for this term"},
    {hcYearSummary, hcYearSummary, "Summarize grades for the school year"},
    {hcStudentGrades, hcStudentGrades, "List student scores on every assignment"},
    {hcMissingWork, hcMissingWork, "List students missing assignments"},
    {hcProgressReport, hcProgressReport, "A page for each student, printed or as PDF"},
    {hcProgressWho, hcProgressWho, "Report on the highlighted student alone"},
    {hcProgressWho + 1, hcProgressWho + 1, "Report on every student, a page each"},
    {hcProgressWhere, hcProgressWhere, "Send the report to the printer"},
    {hcProgressFileName, hcProgressFileName, "Save the report as a PDF in the class folder"},
    {hcAcceptDialog, hcAcceptDialog, "Press ENTER to accept, ESC to cancel"},
    {hcOpenClassDialog, hcOpenClassDialog, "Press O to open, or N for a new class"},
    {hcStudentList, hcStudentList, "Use cursor keys to select a student"},
    {hcAssignmentList, hcAssignmentList, "Use cursor keys to select an assignment"},
    {hcClassName, hcClassName, "Enter a name for this class"},
    {hcTermsPerYear, hcTermsPerYear, "3 trimesters per school year"},
    {hcTermsPerYear + 1, hcTermsPerYear + 1, "4 quarters per school year"},
    {hcGradingMethod, hcGradingMethod, "Compute grades using total points earned"},
    {hcGradingMethod + 1, hcGradingMethod + 1, "Compute grades using category weights"},
    {hcFileName, hcFileName, "Enter an MS/DOS filename"},
    {hcCutoffs, hcCutoffs, "Enter a cutoff for each letter grade"},
    {hcStudentName, hcStudentName, "Enter a name: last name first"},
    {hcAssignmentName, hcAssignmentName, "Enter a name for this assignment"},
    {hcPointsPossible, hcPointsPossible, "Enter points possible (0 if bonus)"},
    {hcAssignmentCategory, hcAssignmentCategory + 3, "Use cursor keys to select a category"},
    {hcCategoryWeight, hcCategoryWeight, "Enter a weight for this category"},
    {hcCategoryName, hcCategoryName, "Enter a name for this category"},
    {hcScore, hcScore, "Enter a score for this student"},
    {hcSaveWarning, hcSaveWarning, "Press Y to save, or ESC to cancel"},
    {hcDropStudentConfirm, hcDropAssignmentConfirm, "Press Y to drop, or N to cancel"},
    {hcStudentPane, hcStudentPane, "Press TAB to move into assignment list"},
    {hcScorePane, hcScorePane, "Press ENTER to edit highlighted score"},
    {hcReplaceFile, hcReplaceChanged, "Press Y to replace it, or N to cancel"},
    {hcEditMenu, hcEditMenu, "Undo and redo changes to the class"},
    {hcKeepChanges, hcKeepChanges, "Press Y to keep the changes in a .save file"},
    {hcKeptChanges, hcKeptChanges, "Press ENTER to go on"},
    {hcRescuedWork, hcRescuedWork, "Y opens the kept changes, N the class file"},
    {hcRescueDamaged, hcRescueDamaged, "Press ENTER to open the class file"},
    {hcViewMenu, hcViewMenu, "Show the class one student or all at a time"},
    {hcClassGrid, hcClassGrid, "Show every student and score in one grid"},
    {hcGradeSheet, hcGradeSheet, "Show one student at a time"},
    {hcGridCells, hcGridCells, "Type a score, or letters to find a student"},
    {hcGridEntry, hcGridEntry, "Press ENTER to store, ESC to leave as it was"},
    {hcStatistics, hcStatistics, "Show how each assignment and the term went"},
    {hcStatisticsWindow, hcStatisticsWindow, "Use cursor keys to scroll, ESC to go back"},
};

// Shown for no context, for the error box and for anything without a hint of its own: the
// Getting started context of the sign-on box and the empty desktop keeps the sign-on's hint.
constexpr std::string_view DefaultHint = "Tallyra -- Version 1.1";

// While the field in focus holds letters typed as the nearest to ones the code page lacks, the
// line says which, each once: "Folded to the DOS code page: s, L".
std::string FoldedLettersHint(const TView* focused) {
  // The cast gives null both for a view of another kind and for no focus at all, so a null
  // argument is allowed and yields no hint.
  const auto* line = dynamic_cast<const TInputLine*>(focused);
  if (line == nullptr) return {};
  std::string seen;
  std::string hint;
  for (char c : line->FoldedLetters()) {
    if (seen.find(c) != std::string::npos) continue;
    // For the letters s, L, s the first s brings the lead text, L brings a comma, and the last s
    // is skipped, which gives the example above. The test of seen.empty() has to come before c is
    // added to seen, or the lead text would be lost.
    hint += seen.empty() ? "Folded to the DOS code page: " : ", ";
    hint += c;
    seen += c;
  }
  return hint;
}

// What the item would do, "Undo: score of Abbott, Grace on Quiz 4", or that it has nothing to.
std::string StepHint(std::string_view verb, const TChangeLabel* step, std::string_view none) {
  return step != nullptr ? std::string(verb) + ": " + step->What : std::string(none);
}

}  // namespace

// The history is not owned: the pointer is kept and read on later calls of Hint, so a history
// passed here must outlive the status line.
THintStatusLine::THintStatusLine(const TRect& bounds, std::vector<TStatusDef> defs,
                                 const TClassHistory* history)
    : TStatusLine(bounds, std::move(defs)), history_(history) {}

std::string THintStatusLine::Hint(uint16_t helpCtx) {
  if (TView* top = TopView(); top != nullptr) {
    // An empty answer means nothing was folded, and the choice goes on to the context. Any other
    // answer wins over the context, even over Undo and Redo.
    if (std::string folded = FoldedLettersHint(top->FocusedView()); !folded.empty()) return folded;
  }
  if (helpCtx == hcUndo) {
    // Without a history the label is null too, so the text is the same as when there is no step to
    // undo.
    return StepHint("Undo", history_ ? history_->UndoLabel() : nullptr, "Nothing to undo");
  }
  if (helpCtx == hcRedo) {
    return StepHint("Redo", history_ ? history_->RedoLabel() : nullptr, "Nothing to redo");
  }
  for (const THint& hint : Hints) {
    if (helpCtx >= hint.First && helpCtx <= hint.Last) return std::string(hint.Text);
  }
  return std::string(DefaultHint);
}

std::unique_ptr<THintStatusLine> InitStatusLine(const TClassHistory* history) {
  // The one definition spans 0 to 0xFFFF, the whole range of uint16_t, so no help context is left
  // without the keys.
  TStatusDef keys{0,
                  0xFFFF,
                  {{"~F1~ Help", kbF1, cmHelp},
                   {"~F10~ Menu", kbF10, cmMenu},
                   {"~Alt-X~ Exit", kbAltX, cmQuit}}};
  // Row 24 counted from 0, the last of a screen of 25 rows and 80 columns.
  return std::make_unique<THintStatusLine>(TRect(0, 24, 80, 25),
                                           std::vector<TStatusDef>{std::move(keys)}, history);
}
