/*
 * Gives a framed group its title, zooming, closing and number selection. Events go to the group
 * first, and the window then acts on the commands, keys and broadcasts it knows, clearing those it
 * takes. Zooming swaps the bounds between the owner's extent and the rectangle remembered
 * beforehand, so it needs an owner, as closing does.
 */
#include "ui/window.h"

#include <memory>
#include <utility>

#include "ui/frame.h"
#include "ui/keys.h"

namespace {

constexpr char Blue[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
constexpr char Cyan[] = "\x10\x11\x12\x13\x14\x15\x16\x17";
constexpr char Gray[] = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";

}  // namespace

TWindow::TWindow(const TRect& bounds, std::string title, int number)
    : TGroup(bounds), Number(number), title_(std::move(title)), unzoomed_(bounds) {
  Options |= ofSelectable | ofTopSelect;
  SetState(sfShadow, true);
  Insert(std::make_unique<TFrame>(GetExtent()))->GrowMode = gmFill;
}

void TWindow::SetTitle(std::string title) {
  title_ = std::move(title);
  DrawView();
}

bool TWindow::IsZoomed() const {
  // Zoomed is worked out from the bounds, not stored, so a window made or dragged to its owner's
  // full size counts as zoomed too.
  return Owner() != nullptr && Size == Owner()->Size && Origin == TPoint{0, 0};
}

void TWindow::Close() {
  if (!Valid(cmClose) || Owner() == nullptr) return;
  Owner()->Remove(this);
}

void TWindow::Zoom() {
  if (Owner() == nullptr) return;
  if (IsZoomed()) {
    ChangeBounds(unzoomed_);
  } else {
    // Taken before the bounds change; afterwards the old rectangle would be lost and the next zoom
    // could not restore it.
    unzoomed_ = GetBounds();
    ChangeBounds(Owner()->GetExtent());
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    // A command without a target is for whichever window receives it; one naming another window is
    // left uncleared.
    const bool mine = event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this;
    if (event.Message.Command == cmClose && (Flags & wfClose) != 0 && mine) {
      ClearEvent(event);
      // A modal window is not removed here: cmCancel is queued in place of the close.
      if (GetState(sfModal)) {
        PutEvent(TEvent::MakeCommand(cmCancel));
      } else {
        Close();  // may destroy this window: nothing may follow
      }
    } else if (event.Message.Command == cmZoom && (Flags & wfZoom) != 0 && mine) {
      ClearEvent(event);
      Zoom();
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbTab || event.KeyDown.KeyCode == kbShiftTab) {
      SelectNext(event.KeyDown.KeyCode == kbTab);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum) {
    // The sender must point InfoPtr at an int. A window without a number never reads it.
    if (Number != wnNoNumber && *static_cast<const int*>(event.Message.InfoPtr) == Number &&
        (Options & ofSelectable) != 0) {
      Select();
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmTakesHotKey) {
    // Alt with its number selects the window.
    const char digit = GetAltChar(*static_cast<const uint16_t*>(event.Message.InfoPtr));
    // Window 3 answers to '3'; 10 and above have no single digit. Clearing the event is the whole
    // reply, as nothing is selected here.
    if (Number > 0 && Number < 10 && digit == '0' + Number && (Options & ofSelectable) != 0) {
      ClearEvent(event);
    }
  }
}

TPalette TWindow::GetPalette() const {
  switch (Palette) {
    case wpCyanWindow:
      // The size less one drops the string's closing zero, leaving eight entries.
      return {Cyan, sizeof Cyan - 1};
    case wpGrayWindow:
      return {Gray, sizeof Gray - 1};
    case wpBlueWindow:
      break;
  }
  return {Blue, sizeof Blue - 1};
}

void TWindow::SetState(uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  // The nested call passes sfActive, not sfSelected, so it does not repeat itself.
  if ((state & sfSelected) != 0) SetState(sfActive, enable);
}
