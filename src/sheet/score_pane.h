// The grade sheet's assignment list: every assignment of the current term with the highlighted
// student's score, the points possible and the score as a percentage, in two columns of 15.
#pragma once

#include <string>

#include "data/open_class.h"
#include "ui/list_viewer.h"
#include "ui/type_ahead.h"

class TGradeSheetWindow;

class TScorePane : public TListViewer {
 public:
  // `sheet` is the window the pane stands in, through which it reaches the student pane whose
  // highlighted student the scores belong to.
  TScorePane(const TRect& bounds, TScrollBar* scrollBar, TGradeSheetWindow& sheet,
             TOpenClass& open);

  // The highlight bar shows only while this pane is the window's selected one.
  TPalette GetPalette() const override;
  // Enter opens the score dialog of the highlighted student and assignment; letters find an
  // assignment by name; Ctrl-PgUp and Ctrl-PgDn, which are the term commands when a term lies
  // that way, do nothing here.
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item, int maxLen) const override;

 private:
  TGradeSheetWindow& sheet_;
  TOpenClass& open_;
  TTypeAhead typeAhead_;
};
