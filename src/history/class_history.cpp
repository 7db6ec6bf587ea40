/*
 * Records each change to the class as the byte runs that differ between a copy taken when it began
 * and the record when it ended. Undo and Redo step position_ back or forth and let Apply copy one
 * side of a step's runs into the record. Positions keep counting when old steps are dropped, so a
 * step's index in steps_ is its position less first_.
 */
#include "history/class_history.h"

#include <cstring>
#include <limits>

namespace {

// A run keeps its offset and length in 16 bits.
static_assert(ClassRecordSize <= std::numeric_limits<uint16_t>::max());

// Changed bytes this close together make one run: the place of a second run would cost more
// than keeping the few equal bytes between them.
constexpr size_t JoinGap = 4;

const uint8_t* BytesOf(const TClassRecord& record) {
  return reinterpret_cast<const uint8_t*>(&record);
}

uint8_t* BytesOf(TClassRecord& record) {
  return reinterpret_cast<uint8_t*>(&record);
}

}  // namespace

void TClassHistory::ChangeBegins(const TOpenClass& open) {
  // Only the outermost change takes the copy; one begun inside it becomes part of its step.
  if (changing_++ > 0) return;
  known_ = open.ClassRec;
  termBefore_ = open.CurrentTerm;
}

void TClassHistory::ChangeEnded(const TOpenClass& open, const TChangeLabel& label) {
  // An end without a beginning is ignored, as after ClassReplaced has set the count to 0.
  if (changing_ == 0 || --changing_ > 0) return;
  const uint8_t* before = BytesOf(known_);
  const uint8_t* after = BytesOf(open.ClassRec);
  TStep step{label, termBefore_, open.CurrentTerm, {}, {}, {}};
  for (size_t i = 0; i < ClassRecordSize;) {
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    // Each difference found moves the limit on. Changes at bytes 10 and 14 make one run of 5
    // bytes; at 10 and 15 they make two.
    for (size_t j = end; j < ClassRecordSize && j < end + JoinGap; ++j) {
      if (before[j] != after[j]) end = j + 1;
    }
    step.Runs.push_back({static_cast<uint16_t>(i), static_cast<uint16_t>(end - i)});
    step.Before.insert(step.Before.end(), before + i, before + end);
    step.After.insert(step.After.end(), after + i, after + end);
    i = end;
  }
  if (step.Runs.empty()) return;

  // After two undos of five steps, position 3 drops the steps at indexes 3 and 4.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_ - first_), steps_.end());
  // The file holds a state that no redo can reach any more.
  if (saved_ && *saved_ > position_) saved_.reset();
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > HistorySteps) {
    steps_.pop_front();
    ++first_;
  }
  known_ = open.ClassRec;
  ++revision_;
}

void TClassHistory::ClassReplaced(const TOpenClass& open) {
  steps_.clear();
  first_ = position_ = 0;
  // A new class is unsaved from its start; a loaded one is what its file holds.
  saved_.reset();
  if (open.ClassOpen && !open.ClassChanged) saved_ = 0;
  known_ = open.ClassRec;
  changing_ = 0;
  ++revision_;
}

void TClassHistory::ClassSaved(const TOpenClass&) {
  saved_ = position_;
}

const TChangeLabel* TClassHistory::UndoLabel() const {
  return position_ > first_ ? &steps_[position_ - first_ - 1].Label : nullptr;
}

const TChangeLabel* TClassHistory::RedoLabel() const {
  return position_ - first_ < steps_.size() ? &steps_[position_ - first_].Label : nullptr;
}

std::optional<TChangeLabel> TClassHistory::Undo(TOpenClass& open) {
  if (position_ == first_) return std::nullopt;
  --position_;
  return Apply(open, steps_[position_ - first_], false);
}

std::optional<TChangeLabel> TClassHistory::Redo(TOpenClass& open) {
  if (position_ - first_ == steps_.size()) return std::nullopt;
  ++position_;
  return Apply(open, steps_[position_ - first_ - 1], true);
}

std::optional<TChangeLabel> TClassHistory::Apply(TOpenClass& open, const TStep& step,
                                                 bool forward) {
  const std::vector<uint8_t>& bytes = forward ? step.After : step.Before;
  size_t from = 0;
  for (const TRun& run : step.Runs) {
    std::memcpy(BytesOf(open.ClassRec) + run.Offset, bytes.data() + from, run.Length);
    from += run.Length;
  }
  known_ = open.ClassRec;
  open.CurrentTerm = forward ? step.TermAfter : step.TermBefore;
  // An empty saved_ equals no position, so the class then counts as changed at every step.
  open.ClassChanged = saved_ != position_;
  ++revision_;
  TChangeLabel label = step.Label;
  // The label names the student's place after the change; an undo needs the one before, where 0
  // means none was given.
  if (!forward && label.StudentBefore != 0) label.Student = label.StudentBefore;
  return label;
}

bool TClassHistory::Matches(const TClassRecord& record) const {
  return std::memcmp(&known_, &record, sizeof record) == 0;
}
