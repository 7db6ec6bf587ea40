#include "sheet/student_pane.h"

#include <algorithm>

#include "commands/gradebook_commands.h"
#include "data/class_record.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "sheet/grade_sheet.h"
#include "sheet/score_pane.h"
#include "ui/keys.h"

namespace {

// Every part of the list in the window's background colour: the one line is always the
// highlighted student, so a highlight bar would only hide it.
constexpr char CStudentPane[] = "\x01\x01\x01\x01\x01";

constexpr int NameWidth = 21;
constexpr int PageStep = 5;

}  // namespace

TStudentPane::TStudentPane(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, scrollBar) {
  HelpCtx = hcStudentPane;
}

TPalette TStudentPane::GetPalette() const {
  return {CStudentPane, sizeof CStudentPane - 1};
}

void TStudentPane::HandleEvent(TEvent& event) {
  const int before = Focused();
  if (event.What == evKeyDown) {
    int item = before;
    switch (event.KeyDown.KeyCode) {
      case kbUp:
      case kbLeft:
        item = before - 1;
        break;
      case kbDown:
      case kbRight:
        item = before + 1;
        break;
      case kbPgUp:
        item = before - PageStep;
        break;
      case kbPgDn:
        item = before + PageStep;
        break;
      case kbHome:
        item = 0;
        break;
      case kbEnd:
        item = ClassRec.NumStudents - 1;
        break;
      case kbTab:
        if (ClassRec.Term(CurrentTerm).NumAssignments > 0) {
          if (auto* sheet = dynamic_cast<TGradeSheetWindow*>(Owner())) sheet->ScorePane().Select();
        }
        break;
      default:
        break;
    }
    FocusItem(std::max(std::min(item, Range() - 1), 0));
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
  if (Focused() != before) {
    if (auto* sheet = dynamic_cast<TGradeSheetWindow*>(Owner())) sheet->ScorePane().DrawView();
  }
}

std::string TStudentPane::GetText(int item, int maxLen) const {
  const int16_t s = static_cast<int16_t>(item + 1);
  if (s < 1 || s > ClassRec.NumStudents) return {};
  const int16_t percent = TermPercent(ClassRec, CurrentTerm, s);
  std::string line = PadBlanks(ClassRec.StudentName(s).View(), NameWidth);
  line += percent == NoGrade ? " --   " : Field(percent, 3) + "%  ";
  line += LetterGrade(ClassRec, percent);
  return line.substr(0, static_cast<size_t>(std::max(maxLen, 0)));
}
