#pragma once

#include "ui/group.h"

// The patterned area behind the windows.
class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, uint8_t pattern);

  void Draw() override;
  TPalette GetPalette() const override;

 private:
  uint8_t pattern_;
};

// The middle of the screen that holds the windows and the dialogs run on it.
class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
};
