/*
 * Shows the current term's scores as a grid of students by assignments, and lets the teacher move
 * through it and type scores in place. Keys, mouse and scroll bars all move by way of Go, which
 * first stores a score being typed and stays put when that is refused. The current cell is kept as
 * row_ and col_, counted from 0, while Student and Assignment answer the numbers the class record
 * uses, counted from 1. ShowCurrent brings scrolling, bars, caret and picture into line with that
 * cell. Draw builds each screen line as text with one colour per character before writing it.
 */
#include "grid/class_grid_view.h"

#include <algorithm>
#include <optional>

#include "commands/gradebook_commands.h"
#include "data/scores.h"
#include "dialogs/error_box.h"
#include "grading/padded_text.h"
#include "grading/term_grades.h"
#include "grid/changed_scores.h"
#include "reports/term_statistics.h"
#include "text/number_text.h"
#include "ui/application.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/scroll_bar.h"

namespace {

constexpr char CClassGridView[] = "\x01\x07\x09\x0A\x0B";
// Positions in the palette above, counted from 1, as MapColor takes them; the two must keep the
// same order.
enum : uint8_t { GridText = 1, CurrentCell, AbovePoints, ChangedScore, ChangedAbovePoints };

// A score as the dialog takes it: digits only, at most 200.
constexpr size_t MaxTyped = 3;
constexpr int32_t MaxScore = 200;
constexpr size_t MaxMessage = 255;
constexpr int NameWidth = 21;

constexpr uint8_t Divider = 0xB3;
constexpr uint8_t MarkLeft = 0x10;
constexpr uint8_t MarkRight = 0x11;

// The text filled out with blanks, or cut, to exactly `width`.
std::string Fit(std::string text, int width) {
  text.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return text;
}

// A number in the three places of a cell's middle, between its two blanks; a wider one is cut
// at the cell's edge.
std::string Cell(int number, char after = ' ') {
  const std::string digits = std::to_string(number);
  // The minimum keeps the unsigned subtraction from wrapping when there are more than three
  // digits. 85 becomes two blanks, 85 and the closing character.
  std::string text =
      " " + std::string(3 - std::min<size_t>(digits.size(), 3), ' ') + digits + after;
  text.resize(TGridLayout::ColumnWidth);
  return text;
}

// What stands in a cell without a number: a missing score, a mean of no scores.
constexpr std::string_view Missing = "  -- ";

std::string PercentCell(int percent) {
  if (percent == NoGrade) return std::string(Missing);
  // Four digits would push the percent sign out of the cell, so 1000 and above are shown as a
  // bound instead of a cut number.
  return percent > 999 ? ">999%" : Cell(percent, '%');
}

}  // namespace

TClassGridView::TClassGridView(const TRect& bounds, TScrollBar* studentBar,
                               TScrollBar* assignmentBar, TOpenClass& open, int16_t s, int16_t a)
    : TView(bounds),
      open_(open),
      studentBar_(studentBar),
      assignmentBar_(assignmentBar),
      layout_(LayOutGrid(Size)) {
  Options |= ofSelectable | ofFirstClick;
  HelpCtx = hcGridCells;
  // Comes last, since it scrolls by the layout and sets the bars.
  MoveTo(s, a);
}

TPalette TClassGridView::GetPalette() const {
  // The size leaves out the null that ends the string literal, which is no palette entry.
  return {CClassGridView, sizeof CClassGridView - 1};
}

uint16_t TClassGridView::GetHelpCtx() {
  return entering_ ? hcGridEntry : HelpCtx;
}

int16_t TClassGridView::Student() const {
  // With an empty roster row_ is 0 too, so callers must test this answer for 0 before they read a
  // student's data.
  return open_.ClassRec.NumStudents == 0 ? 0 : static_cast<int16_t>(row_ + 1);
}

int16_t TClassGridView::Assignment() const {
  return open_.Term().NumAssignments == 0 ? 0 : static_cast<int16_t>(col_ + 1);
}

void TClassGridView::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The layout follows from the new size, so it is worked out after the base class has set that
  // and before the current cell is scrolled into view.
  layout_ = LayOutGrid(Size);
  ShowCurrent();
}

void TClassGridView::MoveTo(int s, int a) {
  // A number out of range, 0 included, lands on the first row or column, which also suits an empty
  // class.
  row_ = s >= 1 && s <= open_.ClassRec.NumStudents ? s - 1 : 0;
  col_ = a >= 1 && a <= open_.Term().NumAssignments ? a - 1 : 0;
  ShowCurrent();
}

void TClassGridView::FirstAssignment() {
  col_ = 0;
  ShowCurrent();
}

void TClassGridView::Refresh() {
  // When students or assignments have been dropped, a position past the end returns to the first.
  // With none left it becomes 0, and typing ends because there is no cell to receive the score.
  if (row_ >= open_.ClassRec.NumStudents) row_ = 0;
  if (col_ >= open_.Term().NumAssignments) col_ = 0;
  if (Student() == 0 || Assignment() == 0) entering_ = false;
  ShowCurrent();
}

void TClassGridView::SetMessage(std::string_view text) {
  message_ = std::string(text.substr(0, MaxMessage));
  DrawView();
}

// Scrolls the current cell into view, and puts the bars and the caret where it is.
void TClassGridView::ShowCurrent() {
  const int students = open_.ClassRec.NumStudents;
  const int assignments = open_.Term().NumAssignments;
  top_ = FirstToShow(top_, row_, layout_.StudentRows, students);
  left_ = FirstToShow(left_, col_, layout_.Columns, assignments);
  UpdateBars();
  if (entering_) {
    // The caret takes the cell's last place, just after the right-aligned digits.
    SetCursor(layout_.ColumnX(col_ - left_) + TGridLayout::ColumnWidth - 1,
              TGridLayout::FirstStudentRow + row_ - top_);
    ShowCursor();
  } else {
    HideCursor();
  }
  DrawView();
}

void TClassGridView::UpdateBars() {
  const int students = open_.ClassRec.NumStudents;
  const int assignments = open_.Term().NumAssignments;
  if (studentBar_ != nullptr) {
    // The highest value is held at 0 for an empty roster, where students - 1 would be negative.
    studentBar_->SetParams(row_, 0, std::max(students - 1, 0), layout_.StudentRows, 1);
  }
  if (assignmentBar_ != nullptr) {
    assignmentBar_->SetParams(col_, 0, std::max(assignments - 1, 0), layout_.Columns, 1);
  }
}

// Stores the score being typed in the current cell and ends typing. Answers true also when nothing
// was being typed, and false when the number is too high, in which case typing goes on in the same
// cell.
bool TClassGridView::EnterTyped() {
  if (!entering_) return true;
  const std::optional<int32_t> typed = NumberFromText(entry_);
  // An entry that yields no number is stored as NoScore, which empties the cell.
  const int32_t score = typed.value_or(NoScore);
  if (score > MaxScore) {
    // The refused number stays visible, but the next digit starts over: after 250 is refused,
    // typing 9 gives 9 and not a fourth digit.
    replaceEntry_ = true;
    ShowErrorBox("Points cannot exceed 200");
    return false;
  }
  entering_ = false;
  replaceEntry_ = false;
  entry_.clear();
  SetScore(open_, Student(), Assignment(), static_cast<int16_t>(score));
  ShowCurrent();
  return true;
}

// Moves to a row and column counted from 0, which may lie outside the grid. The typed score has to
// be stored before row_ and col_ change, because EnterTyped writes to the cell they name. Answers
// false only when that score was refused.
bool TClassGridView::Go(int row, int col) {
  if (!EnterTyped()) {
    // A scroll bar may have moved already and caused this call; it is set back to the cell that
    // stays current.
    UpdateBars();
    return false;
  }
  // Callers can pass plain sums: page up from row 3 over 10 rows asks for -7 and gets 0. The inner
  // maximum keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  row = std::clamp(row, 0, std::max(open_.ClassRec.NumStudents - 1, 0));
  col = std::clamp(col, 0, std::max(open_.Term().NumAssignments - 1, 0));
  // A key against an edge, or a pointer held on the current cell, changes nothing to show.
  if (row == row_ && col == col_) return true;
  row_ = row;
  col_ = col;
  ShowCurrent();
  return true;
}

void TClassGridView::ClearScore() {
  if (Student() == 0 || Assignment() == 0) return;
  // A cell that holds no score stays as it is, and the class unchanged.
  if (open_.Term().Score(Student(), Assignment()) == NoScore) return;
  SetScore(open_, Student(), Assignment(), NoScore);
  DrawView();
}

void TClassGridView::FindStudent(uint8_t ch) {
  const TClassRecord& record = open_.ClassRec;
  // The search counts items from 0, as row_ does, while the record counts students from 1. A
  // negative answer means no match and leaves the cell as it is.
  const int found = typeAhead_.Find(ch, row_, record.NumStudents, [&record](int item) {
    return record.StudentName(item + 1).View();
  });
  if (found >= 0) Go(found, col_);
}

void TClassGridView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      TrackMouse(event);
      break;
    case evKeyDown:
      HandleKey(event);
      break;
    case evBroadcast:
      if (event.Message.Command == cmScrollBarChanged) {
        // A bar that already agrees with the current cell asks for no move, so a change made by
        // UpdateBars does not lead back into Go.
        if (event.Message.InfoPtr == studentBar_ && studentBar_->Value() != row_) {
          Go(studentBar_->Value(), col_);
        } else if (event.Message.InfoPtr == assignmentBar_ && assignmentBar_->Value() != col_) {
          Go(row_, assignmentBar_->Value());
        }
      } else if (event.Message.Command == cmScrollBarClicked &&
                 (event.Message.InfoPtr == studentBar_ ||
                  event.Message.InfoPtr == assignmentBar_)) {
        Focus();
      }
      break;
    default:
      break;
  }
}

// Movement keys only adjust the local row and col and leave the switch for the call of Go at the
// end. The other keys do their work inside the switch and return. A key with no use here returns
// without being cleared, so that other views can still act on it.
void TClassGridView::HandleKey(TEvent& event) {
  const uint16_t key = CtrlToArrow(event.KeyDown.KeyCode);
  const uint8_t ch = event.KeyDown.CharCode();
  const int lastStudent = open_.ClassRec.NumStudents - 1;
  const int lastAssignment = open_.Term().NumAssignments - 1;
  int row = row_;
  int col = col_;
  switch (key) {
    case kbUp:
      --row;
      break;
    case kbDown:
    // Enter goes down like the arrow, so a column of scores can be typed student by student, each
    // stored by Go on the way.
    case kbEnter:
      ++row;
      break;
    case kbLeft:
    case kbShiftTab:
      --col;
      break;
    case kbRight:
    case kbTab:
      ++col;
      break;
    case kbPgUp:
      row -= layout_.StudentRows;
      break;
    case kbPgDn:
      row += layout_.StudentRows;
      break;
    case kbHome:
      col = 0;
      break;
    case kbEnd:
      // This is -1 when the term has no assignments; Go brings it back to 0.
      col = lastAssignment;
      break;
    case kbCtrlHome:
      row = 0;
      break;
    case kbCtrlEnd:
      row = lastStudent;
      break;
    case kbCtrlPgUp:
    case kbCtrlPgDn:
      // The term keys, which the menu bar has taken when a term lies that way.
      ClearEvent(event);
      return;
    case kbEsc:
      // With nothing being typed, Esc is left for others. Otherwise the entry is dropped without a
      // call of SetScore, so the cell shows its stored score again.
      if (!entering_) return;
      entering_ = false;
      entry_.clear();
      ShowCurrent();
      TApplication::Instance()->EscTaken();
      ClearEvent(event);
      return;
    case kbBack:
    case kbDel:
      // Deleting acts on the stored score when nothing is being typed, on the whole entry after a
      // refusal, and otherwise on the last digit. An entry emptied this way is still open, and the
      // cell is only changed when it is entered.
      if (!entering_) {
        ClearScore();
      } else if (replaceEntry_) {
        entry_.clear();
      } else if (!entry_.empty()) {
        entry_.pop_back();
      }
      replaceEntry_ = false;
      DrawView();
      ClearEvent(event);
      return;
    default:
      if (ch >= '0' && ch <= '9') {
        // Without a student or an assignment there is no cell to type in, and the digit is used up
        // with no effect.
        if (Student() == 0 || Assignment() == 0) {
        } else if (!entering_ || replaceEntry_) {
          entering_ = true;
          replaceEntry_ = false;
          entry_ = std::string(1, static_cast<char>(ch));
        } else if (entry_.size() < MaxTyped) {
          entry_ += static_cast<char>(ch);
        } else {
          TApplication::Instance()->Beep();
        }
        ShowCurrent();
      } else if (entering_ && ch >= ' ') {
        // Digits only, as in the score dialog.
        TApplication::Instance()->Beep();
      } else if (!entering_ && typeAhead_.Takes(ch)) {
        FindStudent(ch);
      } else {
        return;
      }
      ClearEvent(event);
      return;
  }
  ClearEvent(event);
  Go(row, col);
}

// A click on a cell makes it current, on a student's name that student, on a header or a mean
// that assignment; a drag follows the pointer.
void TClassGridView::TrackMouse(TEvent& event) {
  const int students = open_.ClassRec.NumStudents;
  const int assignments = open_.Term().NumAssignments;
  do {
    const TPoint p = MakeLocal(event.Mouse.Where);
    int row = row_;
    int col = col_;
    bool hit = false;
    // The column of the pointer is not tested, so a student's row can be hit at the name as well
    // as at a score.
    if (p.y >= TGridLayout::FirstStudentRow && p.y < layout_.MeanRow &&
        top_ + p.y - TGridLayout::FirstStudentRow < students) {
      row = top_ + p.y - TGridLayout::FirstStudentRow;
      hit = true;
    }
    // Division rounds toward 0, so a point just left of the first column also gives 0; the test of
    // p.x below rules it out.
    const int shown = (p.x - TGridLayout::FrozenWidth) / TGridLayout::ColumnWidth;
    if (p.y >= TGridLayout::NameRow && p.y <= layout_.MeanRow && p.x >= TGridLayout::FrozenWidth &&
        shown < layout_.Columns && left_ + shown < assignments) {
      col = left_ + shown;
      hit = true;
    }
    // A refused score ends the drag, or each further pointer event would bring up the error again.
    if (hit && !Go(row, col)) break;
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  ClearEvent(event);
}

void TClassGridView::WriteRow(int y, const TGridRow& row) {
  // A line of the draw buffer holds fewer cells than a wide window has.
  const int width = std::min(Size.x, static_cast<int>(row.Text.size()));
  // Writes the line in pieces of at most one buffer, each starting at the screen column where the
  // last one ended.
  for (int done = 0; done < width; done += TDrawBuffer::MaxWidth) {
    const int part = std::min(width - done, TDrawBuffer::MaxWidth);
    TDrawBuffer b;
    for (int i = 0; i < part; ++i) {
      const size_t at = static_cast<size_t>(done) + static_cast<size_t>(i);
      b[i] = {static_cast<uint8_t>(row.Text[at]), row.Attrs[at]};
    }
    WriteBuf(done, y, part, 1, b);
  }
}

// Text and Attrs must stay equally long, as WriteRow reads both at the same index; all text goes
// in through here.
void TClassGridView::TGridRow::Add(std::string_view text, uint8_t attr) {
  Text += text;
  Attrs.insert(Attrs.end(), text.size(), attr);
}

void TClassGridView::Draw() {
  const uint8_t normal = MapColor(GridText);
  const TClassRecord& record = open_.ClassRec;
  const TChangedScores changed(open_);
  // Worked out once per redraw for the whole roster, since the mean row needs every student and
  // not just those on screen. Student s stands at index s - 1.
  std::vector<int16_t> percents;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    percents.push_back(TermPercent(record, open_.CurrentTerm, s));
  }
  const auto write = [&](int y, TGridRow& row) {
    // What is left of the width after the last whole column.
    row.Add(Fit("", Size.x - static_cast<int>(row.Text.size())), normal);
    WriteRow(y, row);
  };
  TGridRow row;
  DrawMessage(row);
  write(TGridLayout::MessageRow, row);
  TGridRow names;
  TGridRow points;
  DrawHeaders(names, points);
  write(TGridLayout::NameRow, names);
  write(TGridLayout::PointsRow, points);
  for (int i = 0; i < layout_.StudentRows; ++i) {
    TGridRow student;
    DrawStudent(top_ + i, student, changed, percents);
    write(TGridLayout::FirstStudentRow + i, student);
  }
  TGridRow means;
  DrawMeans(means, percents);
  write(layout_.MeanRow, means);
}

void TClassGridView::DrawMessage(TGridRow& row) const {
  std::string text = message_;
  // The column headings cut a name to the cell's width, so the current assignment's name is given
  // here in full while no message is set.
  if (text.empty() && Assignment() != 0) text = open_.Term().Assignment(Assignment()).Name.Str();
  row.Add(" " + text, MapColor(GridText));
}

void TClassGridView::DrawHeaders(TGridRow& names, TGridRow& points) const {
  const uint8_t normal = MapColor(GridText);
  const TTermRecord& term = open_.Term();
  // Headings, students and means all fit their left part to this same width before the divider,
  // which keeps it in one straight line.
  names.Add(Fit(" " + PadBlanks("Student", NameWidth) + " Term", TGridLayout::FrozenText + 2) +
                static_cast<char>(Divider),
            normal);
  points.Add(Fit(" " + PadBlanks("", NameWidth) + " grade", TGridLayout::FrozenText + 2) +
                 static_cast<char>(Divider),
             normal);
  for (int k = 0; k < layout_.Columns; ++k) {
    const int a = left_ + k + 1;
    if (a > term.NumAssignments) {
      names.Add(Fit("", TGridLayout::ColumnWidth), normal);
      points.Add(Fit("", TGridLayout::ColumnWidth), normal);
      continue;
    }
    const TAssignmentRec& assignment = term.Assignment(a);
    // The leading blank parts a name from its neighbour, which leaves one character less than the
    // column for the name.
    names.Add(Fit(" " + std::string(assignment.Name.View().substr(0, TGridLayout::ColumnWidth - 1)),
                  TGridLayout::ColumnWidth),
              normal);
    points.Add(
        assignment.PointsPossible == 0 ? std::string("bonus") : Cell(assignment.PointsPossible),
        normal);
  }
}

void TClassGridView::DrawStudent(int row, TGridRow& line, const TChangedScores& changed,
                                 const std::vector<int16_t>& percents) const {
  const uint8_t normal = MapColor(GridText);
  const TClassRecord& record = open_.ClassRec;
  const TTermRecord& term = open_.Term();
  const int16_t s = static_cast<int16_t>(row + 1);
  std::string frozen;
  // Rows below the last student are drawn too, as blanks; the test also keeps the index into
  // percents within the roster.
  if (s <= record.NumStudents) {
    frozen = " " + StudentGradeLine(record, s, percents[static_cast<size_t>(row)]);
  }
  line.Add(Fit(frozen, TGridLayout::FrozenText + 2) + static_cast<char>(Divider), normal);
  for (int k = 0; k < layout_.Columns; ++k) {
    const int16_t a = static_cast<int16_t>(left_ + k + 1);
    if (s > record.NumStudents || a > term.NumAssignments) {
      line.Add(Fit("", TGridLayout::ColumnWidth), normal);
      continue;
    }
    const int16_t score = term.Score(s, a);
    const int16_t points = term.Assignment(a).PointsPossible;
    const bool current = row == row_ && a - 1 == col_;
    std::string text = score == NoScore ? std::string(Missing) : Cell(score);
    uint8_t colour = GridText;
    // The current cell's colour takes the place of the marks for changed and high scores, which
    // show again once the teacher moves on.
    if (current) {
      colour = CurrentCell;
      if (entering_) text = Fit(" " + Field(entry_, 3), TGridLayout::ColumnWidth);
      // Monochrome shows the current cell between the list markers as well.
      if (ShowMarkers && !entering_) {
        text.front() = static_cast<char>(MarkLeft);
        text.back() = static_cast<char>(MarkRight);
      }
    } else {
      // Extra credit counts above the points possible; a bonus assignment has none to pass.
      const bool above = score != NoScore && points > 0 && score > points;
      const bool isChanged = changed.Changed(s, a);
      // A score can be both: 12 of 10 points gets the combined colour if it differs from the saved
      // one, and the plain high colour if not.
      if (above) colour = isChanged ? ChangedAbovePoints : AbovePoints;
      if (!above && isChanged) colour = ChangedScore;
    }
    line.Add(text, MapColor(colour));
  }
}

void TClassGridView::DrawMeans(TGridRow& line, const std::vector<int16_t>& percents) const {
  const uint8_t normal = MapColor(GridText);
  const TFigures percentages = FiguresOf(percents);
  // Uses the same places as StudentGradeLine, 21 for the name and three for the number, so the
  // mean stands under the term percentages.
  std::string frozen =
      " " + PadBlanks("Class mean", NameWidth) +
      (percentages.Count == 0 ? " --" : Field(WholeOfTenths(percentages.MeanTenths), 3) + "%");
  line.Add(Fit(frozen, TGridLayout::FrozenText + 2) + static_cast<char>(Divider), normal);
  const TTermRecord& term = open_.Term();
  for (int k = 0; k < layout_.Columns; ++k) {
    const int16_t a = static_cast<int16_t>(left_ + k + 1);
    if (a > term.NumAssignments) {
      line.Add(Fit("", TGridLayout::ColumnWidth), normal);
      continue;
    }
    const TAssignmentStatistics figures =
        AssignmentStatistics(open_.ClassRec, open_.CurrentTerm, a);
    // A bonus assignment has no points to take a share of: its mean score stands there instead.
    if (term.Assignment(a).PointsPossible != 0) {
      // The mean percentage is optional, and a column without one shows the mark for a missing
      // number.
      line.Add(figures.MeanPercentTenths ? PercentCell(WholeOfTenths(*figures.MeanPercentTenths))
                                         : std::string(Missing),
               normal);
    } else {
      line.Add(figures.Scores.Count == 0 ? std::string(Missing)
                                         : Cell(WholeOfTenths(figures.Scores.MeanTenths)),
               normal);
    }
  }
}
