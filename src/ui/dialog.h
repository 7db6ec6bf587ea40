#pragma once

#include <string>

#include "ui/window.h"

// A window for modal exchanges, in the dialog colours. Esc and the close icon give cmCancel,
// Enter that no focused control took presses the default button, and cmOK, cmCancel, cmYes and
// cmNo end its modal run.
class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string title);

  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
};
