/*
 * Draws a push button and turns clicks, keys and broadcasts into its command. Each way of pressing
 * it ends in Press, which puts the command out as an event instead of acting on it at once. The
 * disabled state mirrors the command set, read at construction and again at each
 * cmCommandSetChanged.
 */
#include "ui/button.h"

#include "ui/group.h"
#include "ui/hot_key.h"
#include "ui/keys.h"

namespace {

// 1 normal, 2 default, 3 focused, 4 disabled, 5 hot letter, 6 shadow.
constexpr char Palette[] = "\x0A\x0B\x0C\x0D\x0E\x0F";

constexpr uint8_t ShadowRight = 0xDC;
constexpr uint8_t ShadowBelow = 0xDF;

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, uint16_t command, uint16_t flags)
    : TView(bounds), title_(title), command_(command), flags_(flags) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  Cursor = TitlePlace();
  FollowCommandSet();
}

TPalette TButton::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

bool TButton::AmDefault() const {
  if (!IsDefault()) return false;
  const TView* current = Owner() != nullptr ? Owner()->Current() : nullptr;
  // Another button as the current view takes the default role away. A null current view casts to
  // null, so a default button without an owner still counts as the default.
  return current == this || dynamic_cast<const TButton*>(current) == nullptr;
}

void TButton::Draw() {
  DrawState(down_);
}

// The body is every row but the last, with a shadow to its right and below; the title stands in
// the middle of it.
TPoint TButton::TitlePlace() const {
  const int bodyWidth = Size.x - 1;
  const int bodyRows = Size.y > 1 ? Size.y - 1 : 1;
  const int len = CStrLen(title_);
  // A title too long for the body starts at its left edge. A button 12 wide and 2 high with a
  // title of 4 has a body of 11 by 1, so the title starts at (3, 0).
  return {len < bodyWidth ? (bodyWidth - len) / 2 : 0, (bodyRows - 1) / 2};
}

// Pressed, the body moves onto its shadow.
void TButton::DrawState(bool down) {
  const uint8_t shadow = MapColor(6);
  uint16_t color;
  if (GetState(sfDisabled)) {
    // The low byte picks the palette entry of the text, the high byte that of the hot letter.
    // Disabled uses entry 4 for both, so no letter stands out.
    color = GetColor(0x0404);
  } else if (GetState(sfFocused)) {
    color = GetColor(0x0503);
  } else if (AmDefault()) {
    color = GetColor(0x0502);
  } else {
    color = GetColor(0x0501);
  }
  const int bodyWidth = Size.x - 1;
  const int bodyRows = Size.y > 1 ? Size.y - 1 : 1;
  const TPoint title = TitlePlace();
  for (int y = 0; y < bodyRows; ++y) {
    TDrawBuffer b;
    const int left = down ? 1 : 0;
    b.MoveChar(0, ' ', shadow, Size.x);
    b.MoveChar(left, ' ', color & 0xFF, bodyWidth);
    if (!down) b.PutChar(bodyWidth, ShadowRight);
    if (y == title.y) {
      b.MoveCStr(left + title.x, title_, color);
      if (ShowMarkers && GetState(sfFocused)) {
        b.PutChar(left, 0x10);
        b.PutChar(left + bodyWidth - 1, 0x11);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  if (Size.y > 1) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', shadow, Size.x);
    if (!down) b.MoveChar(1, ShadowBelow, shadow, Size.x - 1);
    WriteLine(0, Size.y - 1, Size.x, 1, b);
  }
}

void TButton::Press() {
  // The command is asked about again because sfDisabled changes only when the broadcast arrives.
  if (GetState(sfDisabled) || !CommandEnabled(command_)) return;
  PutEvent(TEvent::MakeCommand(command_, this));
}

// Pressed while held inside; the command goes out only when the button is let go over it.
void TButton::TrackMouse(TEvent& event) {
  bool inside = true;
  do {
    inside = MouseInView(event.Mouse.Where);
    if (inside != down_) {
      down_ = inside;
      DrawView();
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  // The release may come at a place no move reported, so its own position decides.
  inside = event.What == evMouseUp ? MouseInView(event.Mouse.Where) : inside;
  down_ = false;
  DrawView();
  if (inside) Press();
  ClearEvent(event);
}

void TButton::FollowCommandSet() {
  SetState(sfDisabled, !CommandEnabled(command_));
}

void TButton::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && GetState(sfDisabled)) {
    ClearEvent(event);
    return;
  }
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      TrackMouse(event);
      break;
    case evKeyDown: {
      const bool mine = MatchesHotKey(event.KeyDown, HotKey(title_), InPostProcess()) ||
                        (GetState(sfFocused) &&
                         (event.KeyDown.KeyCode == kbEnter || event.KeyDown.CharCode() == ' '));
      // A disabled button leaves the key uncleared, so another view can still take it.
      if (mine && !GetState(sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault() && !GetState(sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmCommandSetChanged:
          FollowCommandSet();
          break;
        case cmTakesHotKey:
          // Clearing the broadcast is the answer yes, and nothing is pressed. A disabled button
          // does not claim its key, so Alt with a digit can then stand in for the F-key.
          if (!GetState(sfDisabled) &&
              MatchesHotKey({*static_cast<const uint16_t*>(event.Message.InfoPtr)}, HotKey(title_),
                            false)) {
            ClearEvent(event);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}
