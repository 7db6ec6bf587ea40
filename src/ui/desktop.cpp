/*
 * Fills the area behind the windows with one repeated character and puts that backdrop first into
 * a new desktop, so that views inserted later are drawn over it.
 */
#include "ui/desktop.h"

#include <memory>

namespace {

constexpr char BackgroundPalette[] = "\x01";

}  // namespace

TBackground::TBackground(const TRect& bounds, uint8_t pattern) : TView(bounds), pattern_(pattern) {}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, pattern_, static_cast<uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

TPalette TBackground::GetPalette() const {
  return {BackgroundPalette, sizeof BackgroundPalette - 1};
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  Options |= ofSelectable;
  Insert(std::make_unique<TBackground>(GetExtent(), 0xB0))->GrowMode = gmFill;
}
