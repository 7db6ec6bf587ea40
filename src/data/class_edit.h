// Each change the teacher makes to the open class, told to whoever keeps the history of them (the
// undo history of the program; a tool keeps none). An operation that changes the class does so
// inside one TClassEdit, which makes everything it does to the record one step of that history.
#pragma once

#include <cstdint>
#include <string>

#include "data/open_class.h"

// What a change is called and where it was made, so that taking it back can say what it undid
// and show the place: "score of Abbott, Grace on Quiz 4", term 2, student 1, assignment 4.
struct TChangeLabel {
  std::string What;
  int16_t Term = 0;        // 0: the change is not of one term
  int16_t Student = 0;     // 0: nor of one student
  int16_t Assignment = 0;  // 0: nor of one assignment
  // Where the student stood before the change, when the roster's sort moved it: a renamed
  // student shows there once the rename is undone. 0: the same place.
  int16_t StudentBefore = 0;
};

class TClassRecorder {
 public:
  virtual ~TClassRecorder() = default;

  // A change is about to be made to the class as it is now.
  virtual void ChangeBegins(const TOpenClass& open) = 0;
  // The change has been made; when the record is as it was, nothing was changed after all.
  virtual void ChangeEnded(const TOpenClass& open, const TChangeLabel& label) = 0;
  // The class was loaded or made: another class, whose history starts afresh.
  virtual void ClassReplaced(const TOpenClass& open) = 0;
  // The class was saved: its file holds it as it is now.
  virtual void ClassSaved(const TOpenClass& open) = 0;
};

// One change, from construction to Done: what the operation does to the record in between is one
// step. An edit that is never done (a dialog cancelled) tells the recorder it ended unnamed.
class TClassEdit {
 public:
  explicit TClassEdit(TOpenClass& open);
  ~TClassEdit();
  TClassEdit(const TClassEdit&) = delete;
  TClassEdit& operator=(const TClassEdit&) = delete;

  void Done(const TChangeLabel& label);

 private:
  TOpenClass& open_;
  bool ended_ = false;
};
