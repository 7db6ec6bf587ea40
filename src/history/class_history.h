// The undo history of the open class: each change the teacher made, kept as the bytes of the
// record it changed, before and after, so that it can be taken back and made again exactly. It
// belongs to the class it was made on: opening or making another class clears it, saving keeps
// it and only moves the point that matches the class file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "data/class_edit.h"
#include "data/class_record.h"
#include "data/open_class.h"

// How many of the latest changes can be taken back; the oldest one beyond them is forgotten.
constexpr size_t HistorySteps = 1000;

class TClassHistory : public TClassRecorder {
 public:
  void ChangeBegins(const TOpenClass& open) override;
  // Keeps the change as one step, unless no byte of the record changed; a new step drops the
  // steps that could have been made again.
  void ChangeEnded(const TOpenClass& open, const TChangeLabel& label) override;
  void ClassReplaced(const TOpenClass& open) override;
  void ClassSaved(const TOpenClass& open) override;

  // The step that Undo would take back and the one Redo would make again; nullptr for none.
  const TChangeLabel* UndoLabel() const;
  const TChangeLabel* RedoLabel() const;

  // Takes the latest step back: the bytes it changed as they were, the current term as it was
  // before it, and the class unchanged when that is how its file holds it. Answers the step's
  // label, whose student is where that student stands now; none when there is nothing to undo.
  std::optional<TChangeLabel> Undo(TOpenClass& open);
  // Makes the step after the latest again, with the current term it left.
  std::optional<TChangeLabel> Redo(TOpenClass& open);

  // Whether the record is what the history knows it to be: as it was loaded or made, or as the
  // latest change, undo or redo left it. Anything else changed it behind the history's back.
  bool Matches(const TClassRecord& record) const;
  // Moves on with every step kept, undone or made again and with every new class, so that a
  // note about one of them can tell that it is out of date.
  uint64_t Revision() const { return revision_; }

 private:
  // A run of bytes of the record that a step changed.
  struct TRun {
    uint16_t Offset;
    uint16_t Length;
  };
  struct TStep {
    TChangeLabel Label;
    int16_t TermBefore;
    int16_t TermAfter;
    std::vector<TRun> Runs;
    std::vector<uint8_t> Before;  // the runs' bytes one after another, as they were
    std::vector<uint8_t> After;   // and as the change left them
  };

  std::optional<TChangeLabel> Apply(TOpenClass& open, const TStep& step, bool forward);

  std::deque<TStep> steps_;
  // Positions count the steps made since the class was loaded or made: first_ is where the
  // oldest kept step starts, position_ where the record stands, saved_ what the file holds.
  uint64_t first_ = 0;
  uint64_t position_ = 0;
  std::optional<uint64_t> saved_;
  // The record as the history knows it, and the start of the change under way.
  TClassRecord known_{};
  int16_t termBefore_ = 1;
  int changing_ = 0;  // changes begun and not ended: one inside another is part of it
  uint64_t revision_ = 0;
};
