// The grade sheet's one-line student list: the highlighted student's name with the term
// percentage and letter, both computed afresh from the scores on every draw.
#pragma once

#include <string>

#include "ui/list_viewer.h"

class TStudentPane : public TListViewer {
 public:
  TStudentPane(const TRect& bounds, TScrollBar* scrollBar);

  TPalette GetPalette() const override;
  // Every key that reaches the pane is its own: arrows move by one, PgUp and PgDn by five, Home
  // and End to the ends, and Tab moves into the score pane when the term has assignments.
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) const override;
};
