/*
 * Shows one row of key labels chosen by help context, and turns a click on a label or a press of
 * its key into a command. Update compares the topmost view's context with the stored one, and
 * FindItems then picks the first definition whose range holds it. Drawing, hit testing and key
 * handling all read that one choice. Draw and ItemAt must lay labels out by the same widths, or
 * clicks would land on the wrong label.
 */
#include "ui/status_line.h"

#include <utility>

namespace {

// Entries: 1 normal text, 2 disabled text, 3 shortcut; the application's menu colours 2..4.
constexpr char StatusPalette[] = "\x02\x03\x04";

// Each label stands with one blank on either side.
int LabelWidth(const TStatusItem& item) {
  return CStrLen(item.Text) + 2;
}

}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), defs_(std::move(defs)) {
  // items_ points into defs_, so a change to defs_ after this would need another FindItems.
  FindItems();
}

std::string TStatusLine::Hint(uint16_t) {
  return {};
}

TPalette TStatusLine::GetPalette() const {
  return {StatusPalette, sizeof StatusPalette - 1};
}

void TStatusLine::FindItems() {
  items_ = nullptr;
  for (const TStatusDef& d : defs_) {
    if (helpCtx_ >= d.Min && helpCtx_ <= d.Max) {
      items_ = &d.Items;
      return;
    }
  }
}

void TStatusLine::Update() {
  TView* top = TopView();
  const uint16_t h = top != nullptr ? top->GetHelpCtx() : hcNoContext;
  if (h == helpCtx_) return;
  helpCtx_ = h;
  FindItems();
  DrawView();
}

void TStatusLine::Draw() {
  const auto normal = static_cast<uint8_t>(GetColor(1));
  const auto disabled = static_cast<uint8_t>(GetColor(2));
  const auto shortcut = static_cast<uint8_t>(GetColor(3));
  TDrawBuffer b;
  b.MoveChar(0, ' ', normal, Size.x);
  int x = 0;
  if (items_ != nullptr) {
    for (const TStatusItem& item : *items_) {
      if (x + LabelWidth(item) > Size.x) break;
      // The high byte colours the text between tildes and the low byte the rest; a disabled label
      // has one colour for both.
      const uint16_t attrs =
          CommandEnabled(item.Command) ? (shortcut << 8 | normal) : (disabled << 8 | disabled);
      x += b.MoveCStr(x, " " + item.Text + " ", static_cast<uint16_t>(attrs));
    }
  }
  const std::string hint = Hint(helpCtx_);
  // The bar takes column x and the hint starts at x + 2, so with a width of 80 and x at 70 the
  // hint is cut to 8 characters.
  if (!hint.empty() && x + 2 < Size.x) {
    b.MoveChar(x, 0xB3, normal, 1);
    b.MoveStr(x + 2, std::string_view(hint).substr(0, static_cast<size_t>(Size.x - x - 2)), normal);
  }
  WriteLine(0, 0, Size.x, 1, b);
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
  if (items_ == nullptr) return nullptr;
  int left = 0;
  for (const TStatusItem& item : *items_) {
    const int right = left + LabelWidth(item);
    if (right > Size.x) break;
    if (x >= left && x < right) return &item;
    left = right;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseDown) {
    const TStatusItem* pressed = ItemAt(MakeLocal(event.Mouse.Where).x);
    // Waits until the button goes up or input ends; only a release over the label first pressed
    // gives its command.
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    const bool released = event.What == evMouseUp && MouseInView(event.Mouse.Where) &&
                          ItemAt(MakeLocal(event.Mouse.Where).x) == pressed;
    if (released && pressed != nullptr && CommandEnabled(pressed->Command)) {
      event = TEvent::MakeCommand(pressed->Command);
    } else {
      ClearEvent(event);
    }
  } else if (event.What == evKeyDown && items_ != nullptr) {
    for (const TStatusItem& item : *items_) {
      if (item.KeyCode != 0 && item.KeyCode == event.KeyDown.KeyCode &&
          CommandEnabled(item.Command)) {
        // Rewritten in place, so the caller goes on with a command instead of the key.
        event = TEvent::MakeCommand(item.Command);
        return;
      }
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmCommandSetChanged) {
    DrawView();
  }
}
