// Which scores of the current term the teacher has changed since the class was opened or last
// saved: each student and assignment is matched with the one of the same name in the record as
// its file holds it, so that adding, dropping or sorting never makes a score look changed.
#pragma once

#include <array>
#include <cstdint>

#include "data/open_class.h"

class TChangedScores {
 public:
  explicit TChangedScores(const TOpenClass& open);

  // A score differs from the one its file holds, or the file holds none for this student and
  // assignment (they are new, renamed, or the class was never saved) and a score is entered.
  bool Changed(int16_t s, int16_t a) const;

 private:
  int16_t SavedStudent(int16_t s) const;
  int16_t SavedAssignment(int16_t a) const;

  const TOpenClass& open_;
  // The number of the same student and assignment in the saved record, 0 where there is none;
  // each is looked for the first time it is asked, since a redraw asks only of those it shows.
  static constexpr int16_t NotLookedFor = -1;
  mutable std::array<int16_t, MaxStudents> savedStudent_;
  mutable std::array<int16_t, MaxAssignments> savedAssignment_;
};
