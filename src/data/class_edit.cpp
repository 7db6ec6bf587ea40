/*
 * Brackets one change for the recorder: ChangeBegins on construction, then a single ChangeEnded.
 */
#include "data/class_edit.h"

TClassEdit::TClassEdit(TOpenClass& open) : open_(open) {
  if (open_.Recorder != nullptr) open_.Recorder->ChangeBegins(open_);
}

TClassEdit::~TClassEdit() {
  if (!ended_ && open_.Recorder != nullptr) open_.Recorder->ChangeEnded(open_, {});
}

void TClassEdit::Done(const TChangeLabel& label) {
  // A second Done is ignored, so the first label stands.
  if (ended_) return;
  ended_ = true;
  if (open_.Recorder != nullptr) open_.Recorder->ChangeEnded(open_, label);
}
