/*
 * Shows a scrolling list in columns and keeps the focused item, the first shown item, the caret
 * and the scroll bar in step. Keys, mouse and bar broadcasts all end in FocusItem, which scrolls,
 * places the caret, sets the bar and redraws. FocusItem does not check its argument, so input that
 * may run past the ends goes through FocusItemNum. An empty list keeps focus 0 with range 0, so
 * code that uses the focused item must compare it with the range first.
 */
#include "ui/list_viewer.h"

#include <algorithm>

#include "ui/group.h"
#include "ui/keys.h"

namespace {

constexpr char Palette[] = "\x1A\x1A\x1B\x1C\x1D";

constexpr uint8_t Divider = 0xB3;
constexpr uint8_t MarkLeft = 0x10;
constexpr uint8_t MarkRight = 0x11;

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TView(bounds), numCols_(std::max(numCols, 1)), scrollBar_(scrollBar) {
  Options |= ofSelectable | ofFirstClick;
  Cursor = {1, 0};
  UpdateScrollBar();
}

TPalette TListViewer::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

// The bar's steps follow the shape: one column moves by lines and by a page less one line,
// several columns by whole columns and whole pages.
void TListViewer::UpdateScrollBar() {
  if (scrollBar_ == nullptr) return;
  // With 10 rows, one column gives steps of 9 and 1, and three columns give 30 and 10.
  const int pgStep = numCols_ == 1 ? Rows() - 1 : PageSize();
  const int arStep = numCols_ == 1 ? 1 : Rows();
  scrollBar_->SetParams(focused_, 0, std::max(range_ - 1, 0), pgStep, arStep);
}

void TListViewer::FocusItem(int item) {
  focused_ = item;
  if (item < topItem_) {
    topItem_ = numCols_ == 1 ? item : item - item % Rows();
  } else if (item >= topItem_ + PageSize()) {
    // The item lands on the last row, or in the last column. With 5 rows and top 0, item 12 makes
    // the top 8 in one column; in two columns it makes the top 12 - 2 - 5 = 5, so items 5 to 14
    // show.
    topItem_ = numCols_ == 1 ? item - Rows() + 1 : item - item % Rows() - Rows() * (numCols_ - 1);
  }
  topItem_ = std::max(topItem_, 0);
  const int shown = focused_ - topItem_;
  // In that two-column case shown is 7, which is column 1, row 2.
  Cursor = {shown / Rows() * ColWidth() + 1, shown % Rows()};
  if (scrollBar_ != nullptr) scrollBar_->SetValue(item);
  DrawView();
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  FollowShape();
}

void TListViewer::SetNumCols(int numCols) {
  numCols_ = std::max(numCols, 1);
  FollowShape();
}

// Several columns show whole columns from the first shown item on.
void TListViewer::FollowShape() {
  if (numCols_ > 1) topItem_ -= topItem_ % Rows();
  UpdateScrollBar();
  FocusItem(focused_);
}

void TListViewer::FocusItemNum(int item) {
  FocusItem(std::clamp(item, 0, std::max(range_ - 1, 0)));
}

void TListViewer::SetRange(int range) {
  range_ = std::max(range, 0);
  // This comes before the bar update so that the bar never gets a value past the new end.
  if (focused_ >= range_) focused_ = 0;
  UpdateScrollBar();
  FocusItem(focused_);
}

void TListViewer::SelectItem(int) {
  Message(Owner(), evBroadcast, cmListItemSelected, this);
}

void TListViewer::Draw() {
  const bool active = GetState(sfSelected | sfActive);
  const uint8_t normal = MapColor(active ? 1 : 2);
  const uint8_t focusedColor = MapColor(active ? 3 : 4);
  const uint8_t divider = MapColor(5);
  const int colWidth = ColWidth();
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    for (int col = 0; col < numCols_; ++col) {
      const int x = col * colWidth;
      // With 5 rows and top 0, row 2 of column 1 is item 7.
      const int item = topItem_ + col * Rows() + y;
      const bool isFocused = item == focused_ && item < range_;
      b.MoveChar(x, ' ', isFocused ? focusedColor : normal, colWidth);
      if (item < range_) {
        // The text leaves a cell free on its left for the marker and one on its right for the
        // divider.
        b.MoveStr(x + 1, GetText(item, colWidth - 2), isFocused ? focusedColor : normal);
        if (isFocused && ShowMarkers) {
          b.PutChar(x, MarkLeft);
          b.PutChar(x + colWidth - 2, MarkRight);
        }
        if (isFocused && focusedColor != normal) b.AddMarks(x, colWidth - 1, mkHighlight);
      }
      // The last column's divider always falls beyond the view's width: at width 20, two columns
      // are 11 wide and their dividers stand at 10 and 21.
      b.MoveChar(x + colWidth - 1, Divider, divider, 1);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

int TListViewer::ItemAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return -1;
  // This is the reverse of the item formula in Draw.
  const int item = topItem_ + (local.x / ColWidth()) * Rows() + local.y;
  return item < range_ ? item : -1;
}

// Answers whether the key is one of the list's.
bool TListViewer::HandleKey(const TKeyEvent& key) {
  const int rows = Rows();
  int item;
  switch (CtrlToArrow(key.KeyCode)) {
    case kbUp:
      item = focused_ - 1;
      break;
    case kbDown:
      item = focused_ + 1;
      break;
    case kbLeft:
      // One column has no use for this key, so it is reported as not handled and the event stays
      // alive.
      if (numCols_ == 1) return false;
      item = focused_ - rows;
      break;
    case kbRight:
      if (numCols_ == 1) return false;
      item = focused_ + rows;
      break;
    case kbPgUp:
      item = focused_ - PageSize();
      break;
    case kbPgDn:
      item = focused_ + PageSize();
      break;
    case kbHome:
      // Home and End stay within the shown page; Ctrl-PgUp and Ctrl-PgDn go to the ends of the
      // list.
      item = topItem_;
      break;
    case kbEnd:
      item = topItem_ + PageSize() - 1;
      break;
    case kbCtrlPgUp:
      item = 0;
      break;
    case kbCtrlPgDn:
      item = range_ - 1;
      break;
    default:
      if (key.CharCode() != ' ' || focused_ >= range_) return false;
      SelectItem(focused_);
      return true;
  }
  // The cases above may give -1 or an item past the end; the clamp here settles both.
  FocusItemNum(item);
  return true;
}

// A click focuses the item under the pointer and a drag follows it; held outside the list, the
// auto events scroll toward the pointer. A double click chooses the item.
void TListViewer::TrackMouse(TEvent& event) {
  if (event.Mouse.DoubleClick) {
    const int item = ItemAt(MakeLocal(event.Mouse.Where));
    if (item >= 0) {
      FocusItem(item);
      SelectItem(item);
    }
    ClearEvent(event);
    return;
  }
  // The body runs before the first wait, so the press itself already moves the focus.
  do {
    const TPoint local = MakeLocal(event.Mouse.Where);
    const int item = ItemAt(local);
    if (item >= 0) {
      FocusItem(item);
    } else if (event.What == evMouseAuto && !GetExtent().Contains(local)) {
      const bool before = numCols_ == 1 ? local.y < 0 : local.x < 0;
      const int step = numCols_ == 1 ? 1 : Rows();
      // Only auto events get here, so the scrolling goes on while the pointer is held still.
      if (range_ > 0) FocusItemNum(focused_ + (before ? -step : step));
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  ClearEvent(event);
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      TrackMouse(event);
      break;
    case evKeyDown:
      if (GetState(sfSelected) && HandleKey(event.KeyDown)) ClearEvent(event);
      break;
    case evBroadcast:
      // InfoPtr names the sender; broadcasts from other scroll bars are ignored.
      if (scrollBar_ == nullptr || event.Message.InfoPtr != scrollBar_) break;
      if (event.Message.Command == cmScrollBarChanged) {
        FocusItemNum(scrollBar_->Value());
      } else if (event.Message.Command == cmScrollBarClicked) {
        Focus();
      }
      break;
    default:
      break;
  }
}
