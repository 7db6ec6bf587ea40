/*
 * Shows one student at a time and steers the score pane, which reads its student from this pane's
 * focus. HandleEvent works out a target item for each key, limits it to the list in one place, and
 * redraws the score pane if the highlight has moved.
 */
#include "sheet/student_pane.h"

#include <algorithm>

#include "commands/gradebook_commands.h"
#include "grading/term_grades.h"
#include "sheet/grade_sheet.h"
#include "sheet/score_pane.h"
#include "ui/keys.h"

namespace {

// Every part of the list in the window's background colour: the one line is always the
// highlighted student, so a highlight bar would only hide it.
constexpr char CStudentPane[] = "\x01\x01\x01\x01\x01";

// The pane is one line high, so a page is a fixed number of students.
constexpr int PageStep = 5;

}  // namespace

TStudentPane::TStudentPane(const TRect& bounds, TScrollBar* scrollBar, TGradeSheetWindow& sheet,
                           const TOpenClass& open)
    : TListViewer(bounds, 1, scrollBar), sheet_(sheet), open_(open) {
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
        item = open_.ClassRec.NumStudents - 1;
        break;
      case kbTab:
        // Without assignments the score pane has nothing to highlight, so the focus stays here.
        if (open_.Term().NumAssignments > 0) sheet_.ScorePane().Select();
        break;
      default:
        if (const uint8_t ch = event.KeyDown.CharCode(); typeAhead_.Takes(ch)) {
          const TClassRecord& record = open_.ClassRec;
          const int found = typeAhead_.Find(ch, before, record.NumStudents, [&record](int s) {
            return record.StudentName(s + 1).View();
          });
          if (found >= 0) item = found;
        }
        break;
    }
    // The cases above may overshoot either end: with 10 students, PgDn from item 7 asks for 12 and
    // gets 9. The lower limit is applied last, so an empty list, whose upper limit is -1, yields
    // 0.
    FocusItem(std::max(std::min(item, Range() - 1), 0));
    // Keys that matched no case are used up too, so TListViewer receives no key presses from here.
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
  // Comparing with the earlier focus also catches moves that TListViewer made while handling other
  // events.
  if (Focused() != before) sheet_.ScorePane().DrawView();
}

std::string TStudentPane::GetText(int item, int maxLen) const {
  const int16_t s = static_cast<int16_t>(item + 1);
  const TClassRecord& record = open_.ClassRec;
  if (s < 1 || s > record.NumStudents) return {};
  return StudentGradeLine(record, s, TermPercent(record, open_.CurrentTerm, s))
      .substr(0, static_cast<size_t>(std::max(maxLen, 0)));
}
