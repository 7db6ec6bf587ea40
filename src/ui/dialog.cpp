/*
 * Turns Esc and Enter into further events and ends the modal run on an answering command. The
 * window's handler runs first, so a key that a control has taken arrives here cleared and has no
 * second effect.
 */
#include "ui/dialog.h"

#include <utility>

#include "ui/keys.h"

namespace {

// Dialog entries 1..32 are application entries 32..63.
constexpr char Dialog[] =
    "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F";

}  // namespace

TDialog::TDialog(const TRect& bounds, std::string title)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  Flags = wfMove | wfClose;
  Palette = wpGrayWindow;
}

TPalette TDialog::GetPalette() const {
  return {Dialog, sizeof Dialog - 1};
}

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbEsc) {
      ClearEvent(event);
      PutEvent(TEvent::MakeCommand(cmCancel));
    } else if (event.KeyDown.KeyCode == kbEnter) {
      ClearEvent(event);
      PutEvent(TEvent::MakeBroadcast(cmDefault));
    }
  } else if (event.What == evCommand) {
    const uint16_t c = event.Message.Command;
    // Outside a modal run these commands are left uncleared, so a non-modal dialog does not
    // swallow them.
    if ((c == cmOK || c == cmCancel || c == cmYes || c == cmNo) && GetState(sfModal)) {
      EndModal(c);
      ClearEvent(event);
    }
  }
}
