// The inside of the class grid: every student of the open class by every assignment of its
// current term, with the names, grades, headers and class means frozen around the scores that
// scroll. A score is typed straight into its cell and entered the way the score dialog enters it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/open_class.h"
#include "grid/grid_layout.h"
#include "ui/type_ahead.h"
#include "ui/view.h"

class TChangedScores;
class TScrollBar;

class TClassGridView : public TView {
 public:
  // Opens on student s and assignment a (counted from 1; out of range, the first). The bars
  // show and set the current student and assignment.
  TClassGridView(const TRect& bounds, TScrollBar* studentBar, TScrollBar* assignmentBar,
                 TOpenClass& open, int16_t s, int16_t a);

  void Draw() override;
  // 1 the grid's text, 2 the current cell, 3 a score above the points possible, 4 a changed
  // score, 5 a changed score above the points possible.
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The grid's own context, or the one of a score being typed.
  uint16_t GetHelpCtx() override;
  // Lays the grid out again for its new size, keeping the current cell in view.
  void ChangeBounds(const TRect& bounds) override;

  // The current cell, counted from 1; 0 for a part the class does not have.
  int16_t Student() const;
  int16_t Assignment() const;
  // The first student row and assignment column shown, counted from 0.
  int TopStudent() const { return top_; }
  int LeftAssignment() const { return left_; }
  const TGridLayout& Layout() const { return layout_; }
  // The score being typed into the current cell, or none.
  bool Entering() const { return entering_; }
  const std::string& Entry() const { return entry_; }

  // Makes student s and assignment a current (counted from 1, kept within the class).
  void MoveTo(int s, int a);
  // Makes the term's first assignment current, as a new term begins.
  void FirstAssignment();
  // Brings the current cell within the class's counts after a command changed them: a student
  // or assignment no longer there gives way to the first.
  void Refresh();
  // Enters the score being typed, if any; false when it is above 200, which has been said and
  // left to be typed again.
  bool EnterTyped();
  // A text shown in the message line in place of the current assignment's name; empty shows the
  // name again.
  void SetMessage(std::string_view text);
  const std::string& Message() const { return message_; }

 private:
  void HandleKey(TEvent& event);
  void TrackMouse(TEvent& event);
  // Goes to a cell, entering what is typed first; false when that was refused.
  bool Go(int row, int col);
  void ShowCurrent();
  void UpdateBars();
  void ClearScore();
  void FindStudent(uint8_t ch);

  // A row of the grid put together cell by cell, a character and an attribute each, before it
  // is written.
  struct TGridRow {
    std::string Text;
    std::vector<uint8_t> Attrs;
    void Add(std::string_view text, uint8_t attr);
  };
  void DrawMessage(TGridRow& row) const;
  void DrawHeaders(TGridRow& names, TGridRow& points) const;
  // `percents` holds every student's term percentage, worked out once for the whole draw.
  void DrawStudent(int row, TGridRow& line, const TChangedScores& changed,
                   const std::vector<int16_t>& percents) const;
  void DrawMeans(TGridRow& line, const std::vector<int16_t>& percents) const;
  void WriteRow(int y, const TGridRow& row);

  TOpenClass& open_;
  TScrollBar* studentBar_;
  TScrollBar* assignmentBar_;
  TGridLayout layout_;
  int row_ = 0;  // the current student and assignment, counted from 0
  int col_ = 0;
  int top_ = 0;  // the first shown
  int left_ = 0;
  bool entering_ = false;
  // After a refused score the next digit types a new one, as in the dialog's selected field.
  bool replaceEntry_ = false;
  std::string entry_;
  std::string message_;
  TTypeAhead typeAhead_;
};
