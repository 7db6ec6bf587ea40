// Input lines that suit what is typed in them: two for numbers, which refuse other keys with a
// beep and keep their dialog open on a value above their limit, one for a DOS base name, which
// refuses what a base name may not hold, and one for a name, which folds the letters the code
// page lacks.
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

// The name of a student, a class, a category or an assignment: a letter that the code page
// lacks is taken as its nearest (ś as s, Ł as L), so that no letter of a name is lost, and the
// status line says so while the field holds one.
class TNameInputLine : public TInputLine {
 public:
  TNameInputLine(const TRect& bounds, int maxLen);
};
