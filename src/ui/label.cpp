/*
 * Passes clicks and hot keys on to a linked view and mirrors its focus. Both inputs end in
 * FocusLink, which consumes the event even when the link is null, disabled or not selectable.
 */
#include "ui/label.h"

#include "ui/hot_key.h"

namespace {

// 1 normal, 2 highlighted, 3 hot letter.
constexpr char Palette[] = "\x07\x08\x09";

}  // namespace

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link)
    : TStaticText(bounds, text), link_(link) {
  // Both passes are needed: HandleEvent tells MatchesHotKey which one a key arrives in.
  Options |= ofPreProcess | ofPostProcess;
}

void TLabel::Draw() {
  const bool light = link_ != nullptr && link_->GetState(sfFocused);
  const uint16_t color = GetColor(light ? 0x0302 : 0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color & 0xFF, Size.x);
  b.MoveCStr(1, Text(), color);
  if (light && ShowMarkers) b.PutChar(0, 0x10);
  WriteLine(0, 0, Size.x, 1, b);
}

TPalette TLabel::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

void TLabel::FocusLink(TEvent& event) {
  if (link_ != nullptr && (link_->Options & ofSelectable) != 0 && !link_->GetState(sfDisabled)) {
    link_->Select();
  }
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      FocusLink(event);
      break;
    case evKeyDown:
      if (MatchesHotKey(event.KeyDown, HotKey(Text()), InPostProcess())) FocusLink(event);
      break;
    case evBroadcast:
      // InfoPtr points at a key code. Clearing the broadcast tells its sender that this label
      // claims the key; the focus does not move.
      if (event.Message.Command == cmTakesHotKey &&
          MatchesHotKey({*static_cast<const uint16_t*>(event.Message.InfoPtr)}, HotKey(Text()),
                        false)) {
        ClearEvent(event);
      }
      break;
    default:
      break;
  }
}
