/*
 * Draws a window's border in three writes, the top line, the sides and the bottom line, and turns
 * clicks on the icons into commands. The owner is looked up on each call; its title, flags, number
 * and zoom state decide what the top line shows, and an owner that is no window gets the bare
 * border. Drawing and hit testing use the same icon columns, so moving an icon means changing
 * both.
 */
#include "ui/frame.h"

#include <string>

#include "ui/window.h"

namespace {

// Corners and lines: top-left, horizontal, top-right, vertical, bottom-left, bottom-right.
constexpr uint8_t Single[] = {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr uint8_t Double[] = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

constexpr std::string_view CloseIcon = "[\xFE]";
constexpr std::string_view ZoomIcon = "[\x18]";
constexpr std::string_view UnzoomIcon = "[\x12]";

// Frame entries: 1 passive frame, 2 passive title, 3 active frame, 4 active title, 5 icons.
constexpr char FramePalette[] = "\x01\x01\x02\x02\x03";

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {}

TPalette TFrame::GetPalette() const {
  return {FramePalette, sizeof FramePalette - 1};
}

void TFrame::Draw() {
  const auto* window = dynamic_cast<const TWindow*>(Owner());
  const bool active = GetState(sfActive);
  const uint8_t* g = active ? Double : Single;
  const auto frameAttr = static_cast<uint8_t>(GetColor(active ? 3 : 1));
  const auto titleAttr = static_cast<uint8_t>(GetColor(active ? 4 : 2));
  const auto iconAttr = static_cast<uint8_t>(GetColor(5));
  const auto fill = static_cast<uint8_t>(GetColor(1));
  const int w = Size.x;

  TDrawBuffer b;
  b.MoveChar(0, g[1], frameAttr, w);
  b.PutChar(0, g[0]);
  b.PutChar(w - 1, g[2]);
  if (window != nullptr) {
    const std::string title = window->GetTitle().empty() ? "" : " " + window->GetTitle() + " ";
    // Five columns stay free at each end for the icons, and the title with its spaces is cut to
    // the rest: a width of 20 leaves 10 cells, a width of 10 leaves no title.
    const int room = w - 10;
    if (room > 0 && !title.empty()) {
      const std::string shown = title.substr(0, static_cast<size_t>(room));
      b.MoveStr((w - static_cast<int>(shown.size())) / 2, shown, titleAttr);
    }
    if (active && (window->Flags & wfClose) != 0) b.MoveStr(2, CloseIcon, iconAttr);
    if (active && (window->Flags & wfZoom) != 0) {
      b.MoveStr(w - 5, window->IsZoomed() ? UnzoomIcon : ZoomIcon, iconAttr);
    }
    if (window->Number > 0 && window->Number < 10) {
      // Makes way for the zoom icon when that is drawn: at width 20 the icon takes columns 15 to
      // 17 and the number 13; without the icon the number goes to 17.
      const int at = w - ((active && (window->Flags & wfZoom) != 0) ? 7 : 3);
      b.PutChar(at, static_cast<uint8_t>('0' + window->Number));
      b.PutAttribute(at, frameAttr);
    }
  }
  WriteLine(0, 0, w, 1, b);

  b.MoveChar(0, ' ', fill, w);
  b.MoveChar(0, g[3], frameAttr, 1);
  b.MoveChar(w - 1, g[3], frameAttr, 1);
  WriteLine(0, 1, w, Size.y - 2, b);

  b.MoveChar(0, g[1], frameAttr, w);
  b.PutChar(0, g[4]);
  b.PutChar(w - 1, g[5]);
  WriteLine(0, Size.y - 1, w, 1, b);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(Owner());
  // The base handler has already run and may have taken the event, so its class is tested here,
  // after that call.
  if (event.What != evMouseDown || window == nullptr || !GetState(sfActive)) return;
  const TPoint p = MakeLocal(event.Mouse.Where);
  if (p.y != 0) return;
  if ((window->Flags & wfClose) != 0 && p.x >= 2 && p.x < 5) {
    ClearEvent(event);
    // The window goes along as the info pointer, so the receiver can tell which one is meant.
    PutEvent(TEvent::MakeCommand(cmClose, window));
  } else if ((window->Flags & wfZoom) != 0 && p.x >= Size.x - 5 && p.x < Size.x - 2) {
    ClearEvent(event);
    PutEvent(TEvent::MakeCommand(cmZoom, window));
  }
}
