#pragma once

#include <string_view>

#include "ui/static_text.h"

// The caption of another control: a click on it, or its hot key, focuses that control, and it
// shows highlighted while that control has the focus.
class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

 private:
  void FocusLink(TEvent& event);

  TView* link_;
};
