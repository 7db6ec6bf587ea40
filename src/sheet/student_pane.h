// The grade sheet's one-line student list: the highlighted student's name with the term
// percentage and letter, both computed afresh from the scores on every draw.
#pragma once

#include <string>

#include "data/open_class.h"
#include "ui/list_viewer.h"
#include "ui/type_ahead.h"

class TGradeSheetWindow;

class TStudentPane : public TListViewer {
 public:
  // `sheet` is the window the pane stands in, through which it reaches the score pane.
  TStudentPane(const TRect& bounds, TScrollBar* scrollBar, TGradeSheetWindow& sheet,
               const TOpenClass& open);

  TPalette GetPalette() const override;
  // Every key that reaches the pane is its own: arrows move by one, PgUp and PgDn by five, Home
  // and End to the ends, letters find a student by name, and Tab moves into the score pane when
  // the term has assignments.
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) const override;

 private:
  TGradeSheetWindow& sheet_;
  const TOpenClass& open_;
  TTypeAhead typeAhead_;
};
