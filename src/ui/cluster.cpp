/*
 * Shows a list of items in columns, filled from top to bottom, and lets mouse, arrows and hot keys
 * choose among them. Item i stands in row i % Size.y, and Column gives its left edge for drawing,
 * hit testing and the caret alike. MoveSel only moves the selection; the handlers follow it with
 * Press, which acts on the choice, while Mark tells DrawBox which items carry the marker.
 */
#include "ui/cluster.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ui/hot_key.h"
#include "ui/keys.h"

namespace {

// 1 normal, 2 highlighted, 3 hot letter, 4 disabled.
constexpr char Palette[] = "\x10\x11\x12\x1F";

// An icon is five cells wide and a blank separates a column from the next.
constexpr int IconWidth = 5;

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), items_(std::move(items)) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  ShowCursor();
  SetCursor(2, 0);
}

TPalette TCluster::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

uint16_t TCluster::GetHelpCtx() {
  // Each item has its own context, counted from the first: with HelpCtx 100, the third item gives
  // 102.
  return HelpCtx == hcNoContext ? hcNoContext : static_cast<uint16_t>(HelpCtx + sel_);
}

size_t TCluster::DataSize() {
  return sizeof value_;
}

void TCluster::GetData(void* record) {
  std::memcpy(record, &value_, sizeof value_);
}

void TCluster::SetData(const void* record) {
  std::memcpy(&value_, record, sizeof value_);
  // Only the selection is clamped, not the value: 7 in a list of three selects item 2 and value_
  // stays 7. An empty list selects 0.
  MoveSel(std::clamp(static_cast<int>(value_), 0, std::max(Count() - 1, 0)));
}

// Column x of an item: each column is as wide as its longest text plus the icon and a blank.
int TCluster::Column(int item) const {
  const int rows = std::max(Size.y, 1);
  int x = 0;
  // Only whole columns before the item add to x. With 3 rows and a longest text of 8 in the first
  // column, items 0 to 2 are at 0 and item 3 at 8 + 5 + 1 = 14. An item past the end is allowed,
  // as DrawBox asks for the next column's edge.
  for (int first = 0; first + rows <= item; first += rows) {
    int widest = 0;
    for (int i = first; i < first + rows && i < Count(); ++i) {
      widest = std::max(widest, CStrLen(items_[static_cast<size_t>(i)]));
    }
    x += widest + IconWidth + 1;
  }
  return x;
}

int TCluster::FindItem(TPoint local) const {
  const int rows = std::max(Size.y, 1);
  if (local.y < 0 || local.y >= rows || local.x < 0) return -1;
  for (int first = 0; first < Count(); first += rows) {
    const int item = first + local.y;
    // The last column reaches to the view's right edge. A place below its last item gives -1.
    const int next = first + rows < Count() ? Column(first + rows) : Size.x;
    if (local.x >= Column(first) && local.x < next) return item < Count() ? item : -1;
  }
  return -1;
}

void TCluster::DrawBox(std::string_view icon, uint8_t marker) {
  const bool disabled = GetState(sfDisabled);
  const uint16_t normal = GetColor(disabled ? 0x0404 : 0x0301);
  const uint16_t highlighted = GetColor(disabled ? 0x0404 : 0x0302);
  const int rows = std::max(Size.y, 1);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', normal & 0xFF, Size.x);
    for (int item = y; item < Count(); item += rows) {
      const int x = Column(item);
      const uint16_t color = item == sel_ && GetState(sfFocused) ? highlighted : normal;
      b.MoveChar(x, ' ', color & 0xFF, Column(item + rows) - x);
      b.MoveStr(x, icon, color & 0xFF);
      if (Mark(item)) b.PutChar(x + 2, marker);
      b.MoveCStr(x + IconWidth, items_[static_cast<size_t>(item)], color);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TCluster::MoveSel(int item) {
  sel_ = item;
  SetCursor(Column(sel_) + 2, sel_ % std::max(Size.y, 1));
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // An empty list stops here, which also keeps the % Count() below from dividing by zero.
  if (Count() == 0) return;
  if (event.What == evMouseDown) {
    const int item = FindItem(MakeLocal(event.Mouse.Where));
    if (item >= 0) {
      MoveSel(item);
      Press(item);
    }
    ClearEvent(event);
    return;
  }
  if (event.What == evBroadcast && event.Message.Command == cmTakesHotKey) {
    const TKeyEvent key{*static_cast<const uint16_t*>(event.Message.InfoPtr)};
    for (const std::string& item : items_) {
      if (!GetState(sfDisabled) && MatchesHotKey(key, HotKey(item), false)) ClearEvent(event);
    }
    return;
  }
  if (event.What != evKeyDown) return;
  const bool focused = GetState(sfFocused);
  const int rows = std::max(Size.y, 1);
  if (focused) {
    // The arrows wrap around; across columns Left and Right keep the row.
    int next = -1;
    switch (CtrlToArrow(event.KeyDown.KeyCode)) {
      case kbUp:
        // Adding Count() first keeps the result from going negative: from item 0 of 5, Up gives 4.
        next = (sel_ + Count() - 1) % Count();
        break;
      case kbDown:
        next = (sel_ + 1) % Count();
        break;
      case kbLeft:
        // In a single column Left acts as Up. With 3 rows, Left goes from item 4 to item 1, and
        // from item 1 stays there, still pressing it.
        next =
            Count() > rows ? (sel_ >= rows ? sel_ - rows : sel_) : (sel_ + Count() - 1) % Count();
        break;
      case kbRight:
        next = Count() > rows ? (sel_ + rows < Count() ? sel_ + rows : sel_) : (sel_ + 1) % Count();
        break;
      default:
        break;
    }
    if (next >= 0) {
      MoveSel(next);
      Press(next);
      ClearEvent(event);
      return;
    }
    if (event.KeyDown.CharCode() == ' ') {
      Press(sel_);
      ClearEvent(event);
      return;
    }
  }
  const bool plainToo = focused || InPostProcess();
  for (int item = 0; item < Count(); ++item) {
    if (MatchesHotKey(event.KeyDown, HotKey(items_[static_cast<size_t>(item)]), plainToo)) {
      // The key can arrive while another view has the focus, so the focus is asked for before the
      // item is chosen.
      Focus();
      MoveSel(item);
      Press(item);
      ClearEvent(event);
      return;
    }
  }
}
