#pragma once

#include <string>

#include "ui/scroll_bar.h"
#include "ui/view.h"

// A list of Range items shown in one or more columns; items run down the first column and go on
// at the top of the next. Each column is the width divided by the number of columns, plus 1,
// with the text from its second position and a divider in its last. The position bar, when
// given, shows and sets the focused item, whether the bar is horizontal or vertical. The caret
// stands on the focused item, at the start of its text.
class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  // A new shape keeps the focused item in view and gives the bar the steps of the shape.
  void ChangeBounds(const TRect& bounds) override;
  void SetNumCols(int numCols);
  void Draw() override;
  // 1 normal, 2 inactive, 3 focused item, 4 highlighted item while inactive, 5 divider.
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  virtual std::string GetText(int item, int maxLen) const = 0;
  // The item was chosen (double click, Space): the owner hears cmListItemSelected.
  virtual void SelectItem(int item);

  // Focuses an item and scrolls so it shows, by whole columns when there are several.
  void FocusItem(int item);
  // The same, clamped to the items there are.
  void FocusItemNum(int item);
  // Keeps the focused item while it is still in range, else goes back to the first.
  void SetRange(int range);

  int Range() const { return range_; }
  int Focused() const { return focused_; }
  int TopItem() const { return topItem_; }
  int NumCols() const { return numCols_; }
  int ColWidth() const { return Size.x / numCols_ + 1; }

 private:
  int Rows() const { return Size.y > 0 ? Size.y : 1; }
  int PageSize() const { return Rows() * numCols_; }
  // The item under a point of the view, or -1 when the point shows none.
  int ItemAt(TPoint local) const;
  bool HandleKey(const TKeyEvent& key);
  void TrackMouse(TEvent& event);
  void UpdateScrollBar();
  void FollowShape();

  int numCols_;
  TScrollBar* scrollBar_;
  int range_ = 0;
  int focused_ = 0;
  int topItem_ = 0;
};
