#pragma once

#include <string>
#include <string_view>

#include "ui/view.h"

// Fixed text in a dialog. A line that starts with character 3 is centred, character 13 breaks a
// line, and words wrap at the view's width.
class TStaticText : public TView {
 public:
  static constexpr char Centre = '\x03';
  static constexpr char Break = '\x0D';

  TStaticText(const TRect& bounds, std::string_view text);

  void Draw() override;
  TPalette GetPalette() const override;

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};
