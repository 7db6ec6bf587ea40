#include "grid/changed_scores.h"

#include <string_view>

namespace {

// Item n of `count` is matched with the saved item of the same name; a name that occurs more than
// once is matched in order, the first with the first, the second with the second.
template <class TName, class TSavedName>
int16_t SavedMatch(int16_t n, const TName& name, int16_t savedCount, const TSavedName& savedName) {
  const std::string_view wanted = name(n);
  int before = 0;
  for (int16_t k = 1; k < n; ++k) before += name(k) == wanted ? 1 : 0;
  for (int16_t k = 1; k <= savedCount; ++k) {
    if (savedName(k) == wanted && before-- == 0) return k;
  }
  return 0;
}

}  // namespace

TChangedScores::TChangedScores(const TOpenClass& open) : open_(open) {
  if (!open.SavedRecord) return;
  const TClassRecord& now = open.ClassRec;
  const TClassRecord& saved = *open.SavedRecord;
  const TTermRecord& term = open.Term();
  const TTermRecord& savedTerm = saved.Term(open.CurrentTerm);
  const auto student = [&](int16_t s) { return now.StudentName(s).View(); };
  const auto savedStudent = [&](int16_t s) { return saved.StudentName(s).View(); };
  for (int16_t s = 1; s <= now.NumStudents; ++s) {
    savedStudent_[s - 1] = SavedMatch(s, student, saved.NumStudents, savedStudent);
  }
  const auto assignment = [&](int16_t a) { return term.Assignment(a).Name.View(); };
  const auto savedAssignment = [&](int16_t a) { return savedTerm.Assignment(a).Name.View(); };
  for (int16_t a = 1; a <= term.NumAssignments; ++a) {
    savedAssignment_[a - 1] = SavedMatch(a, assignment, savedTerm.NumAssignments, savedAssignment);
  }
}

bool TChangedScores::Changed(int16_t s, int16_t a) const {
  const int16_t score = open_.Term().Score(s, a);
  const int16_t savedS = open_.SavedRecord ? savedStudent_[s - 1] : 0;
  const int16_t savedA = open_.SavedRecord ? savedAssignment_[a - 1] : 0;
  if (savedS == 0 || savedA == 0) return score != NoScore;
  return score != open_.SavedRecord->Term(open_.CurrentTerm).Score(savedS, savedA);
}
