// The grade sheet's status text at the top right, such as the note shown while a class is saved.
#pragma once

#include <string>

#include "ui/view.h"

class TMessageLine : public TView {
 public:
  explicit TMessageLine(const TRect& bounds);

  void Draw() override;

  // At most 255 characters, as every short text of the program; empty clears the line.
  std::string Text;
};
