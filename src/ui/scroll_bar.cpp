#include "ui/scroll_bar.h"

#include <algorithm>

#include "ui/group.h"

namespace {

// 1 page area, 2 arrows, 3 thumb.
constexpr char Palette[] = "\x04\x05\x05";

constexpr uint8_t Page = 0xB1;
constexpr uint8_t Thumb = 0xFE;
constexpr uint8_t Up = 0x1E;
constexpr uint8_t Down = 0x1F;
constexpr uint8_t Left = 0x11;
constexpr uint8_t Right = 0x10;

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {}

TPalette TScrollBar::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  const bool changed = value != value_;
  value_ = value;
  min_ = min;
  max_ = max;
  pgStep_ = pgStep;
  arStep_ = arStep;
  DrawView();
  if (changed) Message(Owner(), evBroadcast, cmScrollBarChanged, this);
}

void TScrollBar::SetValue(int value) {
  SetParams(value, min_, max_, pgStep_, arStep_);
}

void TScrollBar::SetStep(int pgStep, int arStep) {
  SetParams(value_, min_, max_, pgStep, arStep);
}

// The thumb moves over the cells between the arrows, at the value's share of the range.
int TScrollBar::ThumbPos() const {
  const int steps = Length() - 3;
  if (steps <= 0 || max_ == min_) return 1;
  return ((value_ - min_) * steps + (max_ - min_) / 2) / (max_ - min_) + 1;
}

int TScrollBar::ValueAt(int pos) const {
  const int steps = Length() - 3;
  if (steps <= 0) return value_;
  const int p = std::clamp(pos, 1, steps + 1) - 1;
  return min_ + (p * (max_ - min_) + steps / 2) / steps;
}

void TScrollBar::Draw() {
  const uint8_t page = MapColor(1);
  const uint8_t arrows = MapColor(2);
  const uint8_t thumb = MapColor(3);
  const int n = Length();
  TDrawBuffer b;
  b.MoveChar(0, Page, page, n);
  b.MoveChar(0, Vertical() ? Up : Left, arrows, 1);
  if (n > 1) b.MoveChar(n - 1, Vertical() ? Down : Right, arrows, 1);
  if (n > 2) b.MoveChar(ThumbPos(), Thumb, thumb, 1);
  if (Vertical()) {
    WriteBuf(0, 0, Size.x, n, b);
  } else {
    WriteLine(0, 0, n, Size.y, b);
  }
}

TScrollBar::TPart TScrollBar::PartAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return TPart::None;
  const int at = Along(local);
  if (at == 0) return TPart::ArrowMinus;
  if (at == Length() - 1) return TPart::ArrowPlus;
  const int thumb = ThumbPos();
  if (at < thumb) return TPart::PageMinus;
  if (at > thumb) return TPart::PagePlus;
  return TPart::Thumb;
}

void TScrollBar::Step(TPart part) {
  switch (part) {
    case TPart::ArrowMinus:
      SetValue(value_ - arStep_);
      break;
    case TPart::ArrowPlus:
      SetValue(value_ + arStep_);
      break;
    case TPart::PageMinus:
      SetValue(value_ - pgStep_);
      break;
    case TPart::PagePlus:
      SetValue(value_ + pgStep_);
      break;
    default:
      break;
  }
}

// Only a move changes the value, so a click on the thumb leaves it where it is.
void TScrollBar::DragThumb(TEvent& event) {
  while (MouseEvent(event, evMouseMove)) SetValue(ValueAt(Along(MakeLocal(event.Mouse.Where))));
}

// Arrows and page areas step once per click and again with every auto event while the button
// is held over the same part; the thumb follows the pointer.
void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evMouseDown) return;
  Message(Owner(), evBroadcast, cmScrollBarClicked, this);
  const TPart part = PartAt(MakeLocal(event.Mouse.Where));
  if (part == TPart::Thumb) {
    DragThumb(event);
  } else {
    Step(part);
    while (MouseEvent(event, evMouseAuto)) {
      if (event.What == evMouseAuto && PartAt(MakeLocal(event.Mouse.Where)) == part) Step(part);
    }
  }
  ClearEvent(event);
}
