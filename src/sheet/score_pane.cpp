/*
 * Shows the scores of whichever student the student pane highlights and lets Enter edit one. The
 * pane keeps no copy of the scores: GetText reads the open class and the other pane's focus at
 * each call, so a change in either shows only once this pane is drawn again. List items count from
 * 0, students and assignments from 1, hence the steps of one between them.
 */
#include "sheet/score_pane.h"

#include <algorithm>
#include <cstdint>

#include "commands/gradebook_commands.h"
#include "dialogs/score_dialog.h"
#include "grading/padded_text.h"
#include "sheet/grade_sheet.h"
#include "sheet/message_line.h"
#include "sheet/student_pane.h"
#include "ui/keys.h"

namespace {

// While selected, the focused item takes the window's highlight bar; otherwise nothing stands
// out, so the teacher sees at once which pane the keys go to.
constexpr char CScorePaneFocused[] = "\x01\x01\x07\x07\x01";
constexpr char CScorePaneIdle[] = "\x01\x01\x01\x01\x01";

// With the name at 21, the score at 3, the points at 4 and the percentage at 6, a full line takes
// 34 characters.
constexpr int NameWidth = 21;

}  // namespace

TScorePane::TScorePane(const TRect& bounds, TScrollBar* scrollBar, TGradeSheetWindow& sheet,
                       TOpenClass& open)
    : TListViewer(bounds, 2, scrollBar), sheet_(sheet), open_(open) {
  HelpCtx = hcScorePane;
}

TPalette TScorePane::GetPalette() const {
  // sizeof counts the literal's closing zero byte, which is no palette entry.
  if (GetState(sfSelected)) return {CScorePaneFocused, sizeof CScorePaneFocused - 1};
  return {CScorePaneIdle, sizeof CScorePaneIdle - 1};
}

void TScorePane::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown &&
      (event.KeyDown.KeyCode == kbCtrlPgUp || event.KeyDown.KeyCode == kbCtrlPgDn)) {
    ClearEvent(event);
    return;
  }
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter) {
    const int s = sheet_.StudentPane().Focused() + 1;
    const int a = Focused() + 1;
    // An empty class or term has a count of 0, which no number from 1 up can pass, so the dialog
    // does not open there.
    if (s <= open_.ClassRec.NumStudents && a <= open_.Term().NumAssignments) {
      EditScore(open_, static_cast<int16_t>(s), static_cast<int16_t>(a));
    }
    ClearEvent(event);
    // A key is no command, so nothing refreshes the sheet after it: the student's grade and
    // the score line show the new score from here.
    sheet_.MessageLine().DrawView();
    sheet_.StudentPane().DrawView();
    DrawView();
    return;
  }
  if (event.What == evKeyDown && typeAhead_.Takes(event.KeyDown.CharCode())) {
    const TTermRecord& term = open_.Term();
    const int found =
        typeAhead_.Find(event.KeyDown.CharCode(), Focused(), term.NumAssignments,
                        [&term](int a) { return term.Assignment(a + 1).Name.View(); });
    // A negative result means that no name matched, and the highlight stays where it is.
    if (found >= 0) FocusItem(found);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

std::string TScorePane::GetText(int item, int maxLen) const {
  const TTermRecord& term = open_.Term();
  const int16_t a = static_cast<int16_t>(item + 1);
  if (a < 1 || a > term.NumAssignments) return {};
  const TAssignmentRec& assignment = term.Assignment(a);
  const int16_t s = static_cast<int16_t>(sheet_.StudentPane().Focused() + 1);
  const int16_t score = s <= open_.ClassRec.NumStudents ? term.Score(s, a) : NoScore;
  const int16_t possible = assignment.PointsPossible;

  std::string line = PadBlanks(assignment.Name.View(), NameWidth);
  line += score == NoScore ? "   " : Field(score, 3);
  line += possible == 0 ? " bonus" : "/" + Field(possible, 3);
  // A bonus assignment has 0 points possible and must not reach the division, which drops the
  // fraction: 2 of 3 shows 66%.
  if (score != NoScore && possible != 0) {
    line += Field(static_cast<int32_t>(score) * 100 / possible, 5) + "%";
  }
  // A negative maxLen would turn into a huge size_t and cut nothing, so it is raised to 0 first.
  return line.substr(0, static_cast<size_t>(std::max(maxLen, 0)));
}
