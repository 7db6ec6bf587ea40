/*
 * Stores one score of the current term as a labelled edit, writing the cell before Done closes the
 * change.
 */
#include "data/scores.h"

#include "data/class_edit.h"

void SetScore(TOpenClass& open, int16_t s, int16_t a, int16_t score) {
  TClassEdit edit(open);
  TTermRecord& term = open.Term();
  term.Score(s, a) = score;
  open.ClassChanged = true;
  edit.Done(
      {"score of " + open.ClassRec.StudentName(s).Str() + " on " + term.Assignment(a).Name.Str(),
       open.CurrentTerm, s, a});
}
