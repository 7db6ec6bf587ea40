// Input lines that refuse unsuitable keys as they are typed, with a beep: two for numbers, which
// also keep their dialog open on a value above their limit, and one for a DOS base name.
#pragma once

#include <cstdint>

#include "ui/input_line.h"

// Digits only; a value above 200 keeps its dialog open with "Points cannot exceed 200".
class TPointsInputLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
};

// Digits only; a value above 100 keeps its dialog open with "Percents cannot exceed 100".
class TPercentInputLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
};

// A base name of at most 8 characters: no extension, drive or path, and no empty name confirmed
// by Enter at the start of the field. Esc never gets past it.
class TFileNameInputLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  void HandleEvent(TEvent& event) override;
};
