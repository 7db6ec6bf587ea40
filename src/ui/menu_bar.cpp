/*
 * Runs a menu bar with drop-down boxes as a modal loop and turns the choice into a command event.
 * HandleEvent recognises what opens the menu and calls Run, which selects a title and has the
 * owner execute the bar; Execute then feeds keys to HandleKey and mouse events to Track until
 * done_ is set. The bar holds the whole state: title_ is -1 while it is closed, and box_ and item_
 * describe the open box, which reads its highlight back from the bar. The command is posted only
 * after the modal loop has ended.
 */
#include "ui/menu_bar.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ui/group.h"
#include "ui/hot_key.h"
#include "ui/keys.h"

namespace {

// Entries: 1 normal, 2 disabled, 3 shortcut, 4 selected, 5 selected disabled, 6 selected
// shortcut; the application's menu colours 2..7.
constexpr char MenuPalette[] = "\x02\x03\x04\x05\x06\x07";

// Colour pair (shortcut high, text low) for an item in its state.
uint16_t ItemColors(const TView& v, bool enabled, bool selected) {
  // A disabled item uses one entry for both halves of the pair, so its shortcut letter does not
  // stand out.
  if (!enabled) return v.GetColor(selected ? 0x0505 : 0x0202);
  return v.GetColor(selected ? 0x0604 : 0x0301);
}

int MaxWidth(const TSubMenu& menu, bool params) {
  int w = 0;
  for (const TMenuItem& item : menu.Items) {
    // Names are measured with CStrLen because their tildes take no room on the screen; key labels
    // have none.
    w = std::max(w, params ? static_cast<int>(item.Param.size()) : CStrLen(item.Name));
  }
  return w;
}

}  // namespace

// ---- TMenuBox

TMenuBox::TMenuBox(const TRect& bounds, const TMenuBar& bar, const TSubMenu& menu)
    : TView(bounds), bar_(bar), menu_(menu) {
  SetState(sfShadow, true);
}

TPalette TMenuBox::GetPalette() const {
  return {MenuPalette, sizeof MenuPalette - 1};
}

// A row is the border, a blank, the name, the key label flush right behind three blanks at
// least, a blank and the border.
TPoint TMenuBox::SizeFor(const TSubMenu& menu) {
  const int params = MaxWidth(menu, true);
  // Names up to 8 wide and labels up to 3 give 8 + 4 + 6 = 18 columns; five items need 7 rows with
  // the borders.
  return {MaxWidth(menu, false) + 4 + (params > 0 ? params + 3 : 0),
          static_cast<int>(menu.Items.size()) + 2};
}

void TMenuBox::Draw() {
  const auto normal = static_cast<uint8_t>(GetColor(1));
  const int w = Size.x;
  TDrawBuffer b;
  b.MoveChar(0, 0xC4, normal, w);
  b.PutChar(0, 0xDA);
  b.PutChar(w - 1, 0xBF);
  WriteLine(0, 0, w, 1, b);
  for (int i = 0; i < static_cast<int>(menu_.Items.size()); ++i) {
    const TMenuItem& item = menu_.Items[i];
    if (item.IsSeparator()) {
      b.MoveChar(0, 0xC4, normal, w);
      b.PutChar(0, 0xC3);
      b.PutChar(w - 1, 0xB4);
    } else {
      const bool highlighted = i == bar_.HighlightedItem();
      const uint16_t colors = ItemColors(*this, CommandEnabled(item.Command), highlighted);
      b.MoveChar(0, ' ', static_cast<uint8_t>(colors), w);
      b.MoveCStr(2, item.Name, colors);
      // At width 18 a three-character label fills columns 13 to 15, leaving 16 blank and 17 for
      // the border.
      b.MoveStr(w - 2 - static_cast<int>(item.Param.size()), item.Param,
                static_cast<uint8_t>(colors));
      if (highlighted) b.AddMarks(1, w - 2, mkHighlight);
      // The fill above covered the whole row in the item's colour, so the border cells are put
      // back in the normal one.
      b.MoveChar(0, 0xB3, normal, 1);
      b.MoveChar(w - 1, 0xB3, normal, 1);
    }
    WriteLine(0, i + 1, w, 1, b);
  }
  b.MoveChar(0, 0xC4, normal, w);
  b.PutChar(0, 0xC0);
  b.PutChar(w - 1, 0xD9);
  WriteLine(0, Size.y - 1, w, 1, b);
}

int TMenuBox::ItemAt(TPoint global) const {
  const TPoint p = MakeLocal(global);
  // The border is excluded, so p.y - 1 is a valid index as long as the box has the height SizeFor
  // gave it.
  if (p.x < 1 || p.x >= Size.x - 1 || p.y < 1 || p.y >= Size.y - 1) return -1;
  return menu_.Items[p.y - 1].IsSeparator() ? -1 : p.y - 1;
}

// ---- TMenuBar

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TSubMenu> menus)
    : TView(bounds), menus_(std::move(menus)) {
  Options |= ofPreProcess;
}

TPalette TMenuBar::GetPalette() const {
  return {MenuPalette, sizeof MenuPalette - 1};
}

// Titles stand from column 1, each with one blank on either side.
int TMenuBar::TitleX(int title) const {
  int x = 1;
  // Titles 4 and 6 wide start at 1 and 7, and index 2 gives 15, the end of the second. TitleAt
  // relies on this for the last title.
  for (int i = 0; i < title; ++i) x += CStrLen(menus_[i].Name) + 2;
  return x;
}

int TMenuBar::TitleAt(TPoint global) const {
  const TPoint p = MakeLocal(global);
  if (p.y != 0) return -1;
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    if (p.x >= TitleX(i) && p.x < TitleX(i + 1)) return i;
  }
  return -1;
}

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.x);
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    const int x = TitleX(i);
    // A title that does not fit whole is left out, and so are those after it.
    if (x + CStrLen(menus_[i].Name) + 2 > Size.x) break;
    const uint16_t colors = ItemColors(*this, true, i == title_);
    b.MoveChar(x, ' ', static_cast<uint8_t>(colors), CStrLen(menus_[i].Name) + 2);
    b.MoveCStr(x + 1, menus_[i].Name, colors);
    if (i == title_) b.AddMarks(x, CStrLen(menus_[i].Name) + 2, mkHighlight);
  }
  WriteLine(0, 0, Size.x, 1, b);
}

uint16_t TMenuBar::GetHelpCtx() {
  if (title_ < 0) return HelpCtx;
  const TSubMenu& menu = menus_[title_];
  if (box_ != nullptr && item_ >= 0) return menu.Items[item_].HelpCtx;
  return menu.HelpCtx;
}

const TMenuItem* TMenuBar::FindHotKey(uint16_t keyCode) const {
  for (const TSubMenu& menu : menus_) {
    for (const TMenuItem& item : menu.Items) {
      // Code 0 means the item has no hot key and must not match an event without a key.
      if (item.KeyCode != 0 && item.KeyCode == keyCode) return &item;
    }
  }
  return nullptr;
}

void TMenuBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evKeyDown: {
      const uint16_t key = event.KeyDown.KeyCode;
      for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
        if (MatchesHotKey(event.KeyDown, HotKey(menus_[i].Name), false)) {
          ClearEvent(event);
          Run(i, true);
          return;
        }
      }
      if (key == kbF10) {
        ClearEvent(event);
        Run(0, false);
      } else if (const TMenuItem* item = FindHotKey(key);
                 item != nullptr && CommandEnabled(item->Command)) {
        // A disabled item's key is left alone and goes on to the focused view.
        event = TEvent::MakeCommand(item->Command);
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmMenu) {
        ClearEvent(event);
        Run(0, false);
      }
      break;
    case evMouseDown:
      if (int t = TitleAt(event.Mouse.Where); t >= 0) {
        ClearEvent(event);
        Run(t, true);
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

void TMenuBar::Run(int title, bool dropBox) {
  // SelectTitle divides by the number of menus and OpenBox uses the owner, so both must exist.
  if (Owner() == nullptr || menus_.empty()) return;
  SelectTitle(title, dropBox);
  const uint16_t command = Owner()->ExecView(this);
  // The command is queued as an event, so it is handled after the bar has stopped being modal.
  if (command != 0) PutEvent(TEvent::MakeCommand(command));
}

uint16_t TMenuBar::Execute() {
  chosen_ = 0;
  done_ = false;
  while (!done_) {
    TEvent event;
    GetEvent(event);
    if (event.What == evKeyDown) {
      HandleKey(event.KeyDown.KeyCode);
    } else if ((event.What & evMouse) != 0) {
      Track(event);
    } else if (event.What == evCommand) {
      // A command from the status line (Alt-X) closes the menu and goes on to the main loop.
      chosen_ = event.Message.Command;
      done_ = true;
    }
  }
  // The box goes first, since title_ must stay a valid index while one is open.
  CloseBox();
  title_ = -1;
  item_ = -1;
  DrawView();
  return chosen_;
}

void TMenuBar::EndModal(uint16_t) {
  // This only raises the flag; Execute leaves its loop at the next test and does the closing
  // itself.
  done_ = true;
}

void TMenuBar::SelectTitle(int title, bool dropBox) {
  const int n = static_cast<int>(menus_.size());
  // Wraps at both ends: with 4 menus, -1 becomes 3 and 4 becomes 0. The second addition is needed
  // because % keeps a negative sign.
  title_ = ((title % n) + n) % n;
  CloseBox();
  if (dropBox) OpenBox();
  PlaceCursor();
  DrawView();
}

void TMenuBar::OpenBox() {
  const TSubMenu& menu = menus_[title_];
  // An empty menu opens no box, so box_ stays null and only the title is highlighted.
  if (menu.Items.empty()) return;
  const TPoint size = TMenuBox::SizeFor(menu);
  // A box that would pass the owner's right edge moves left: with an owner 80 wide, a title at 70
  // and a box of 18, it starts at 62.
  const TPoint at = MakeGlobal({std::min(TitleX(title_), Owner()->Size.x - size.x), 1});
  const TPoint origin = Owner()->MakeLocal(at);
  box_ = Owner()->Insert(std::make_unique<TMenuBox>(TRect(origin, origin + size), *this, menu));
  // From -1, one step forward lands on the first item that is no separator.
  item_ = -1;
  MoveItem(1);
}

void TMenuBar::CloseBox() {
  // The owner holds the box and box_ merely points to it, so the pointer is cleared as soon as the
  // box is removed.
  if (box_ != nullptr && box_->Owner() != nullptr) box_->Owner()->Remove(box_);
  box_ = nullptr;
  item_ = -1;
  PlaceCursor();
}

// Moves the highlight to the next item that is no separator; disabled items can be highlighted
// but not chosen.
void TMenuBar::MoveItem(int step) {
  const auto& items = menus_[title_].Items;
  const int n = static_cast<int>(items.size());
  int i = item_;
  // At most n steps are tried, so a menu of nothing but separators ends the search with the
  // highlight unchanged.
  for (int k = 0; k < n; ++k) {
    i = (((i + step) % n) + n) % n;
    if (!items[i].IsSeparator()) {
      HighlightItem(i);
      return;
    }
  }
}

void TMenuBar::HighlightItem(int item) {
  item_ = item;
  PlaceCursor();
  if (box_ != nullptr) box_->DrawView();
}

// On the highlighted item of the open box, else on the highlighted title.
void TMenuBar::PlaceCursor() {
  if (box_ != nullptr && item_ >= 0) {
    // Both origins are in the owner's coordinates, so their difference gives the box's place
    // relative to the bar; {2, item_ + 1} is where the box draws the name.
    Cursor = box_->Origin - Origin + TPoint{2, item_ + 1};
  } else if (title_ >= 0) {
    Cursor = {TitleX(title_) + 1, 0};
  }
}

void TMenuBar::Choose(const TMenuItem& item) {
  // A disabled item leaves done_ alone, so the menu stays open.
  if (!CommandEnabled(item.Command)) return;
  chosen_ = item.Command;
  done_ = true;
}

void TMenuBar::HandleKey(uint16_t keyCode) {
  const uint16_t key = CtrlToArrow(keyCode);
  TKeyEvent k{keyCode, 0};
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    // Plain letters pick titles only while no box is open; after that they belong to the items of
    // the box.
    if (MatchesHotKey(k, HotKey(menus_[i].Name), box_ == nullptr)) {
      SelectTitle(i, true);
      return;
    }
  }
  switch (key) {
    case kbLeft:
    case kbRight:
      // The next menu drops its box only if one was open before.
      SelectTitle(title_ + (key == kbRight ? 1 : -1), box_ != nullptr);
      return;
    case kbDown:
    case kbEnter:
      if (box_ == nullptr) {
        OpenBox();
      } else if (key == kbDown) {
        MoveItem(1);
      } else if (item_ >= 0) {
        Choose(menus_[title_].Items[item_]);
      }
      return;
    case kbUp:
      if (box_ != nullptr) MoveItem(-1);
      return;
    case kbHome:
    case kbEnd:
      if (box_ != nullptr) {
        // These starting points make the step reach item 0 or wrap to the last item, passing over
        // separators.
        item_ = key == kbHome ? -1 : 0;
        MoveItem(key == kbHome ? 1 : -1);
      }
      return;
    case kbEsc:
      // The first Esc closes the box and keeps the bar active; the second leaves the bar.
      if (box_ != nullptr) {
        CloseBox();
        DrawView();
      } else {
        done_ = true;
      }
      return;
    default:
      break;
  }
  if (box_ != nullptr) {
    const auto& items = menus_[title_].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (!items[i].IsSeparator() && MatchesHotKey(k, HotKey(items[i].Name), true)) {
        HighlightItem(i);
        Choose(items[i]);
        return;
      }
    }
  }
  // Any menu's hot key works here, open or not, and is looked up by the untranslated code.
  if (const TMenuItem* item = FindHotKey(keyCode); item != nullptr) Choose(*item);
}

void TMenuBar::Track(TEvent& event) {
  if (event.What == evMouseMove && event.Mouse.Buttons == 0) return;  // hovering chooses nothing
  const int title = TitleAt(event.Mouse.Where);
  const bool inBox = box_ != nullptr && box_->MouseInView(event.Mouse.Where);
  if (event.What == evMouseDown && title < 0 && !inBox) {
    done_ = true;  // a click outside closes the menu
    return;
  }
  // Testing for a change keeps a drag along the same title from reopening its box at each move,
  // and releasing the button on a title leaves the box open.
  if (title >= 0 && (title != title_ || box_ == nullptr) && event.What != evMouseUp) {
    SelectTitle(title, true);
  } else if (inBox) {
    const int item = box_->ItemAt(event.Mouse.Where);
    if (item >= 0 && item != item_) HighlightItem(item);
    // Choosing on release lets one press on a title, a drag and a release pick an item.
    if (event.What == evMouseUp && item >= 0) Choose(menus_[title_].Items[item]);
  }
}
