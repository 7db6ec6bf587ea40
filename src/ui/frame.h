#pragma once

#include "ui/view.h"

// The border of a window: single lines while the window is passive, double while active, the
// title centred on the top line, and the close and zoom icons and the number where the window
// has them.
class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
};
