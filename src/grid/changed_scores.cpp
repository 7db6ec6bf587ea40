/*
 * Compares the scores of the open class with those in its saved record, pairing students and
 * assignments by name. Changed drives the lookups, and the two arrays remember each pairing by its
 * present number. An object therefore serves one state of the class and must be made anew once
 * names, order or term change.
 */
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
    // The count drops only on an equal name. For the second of two equal names it starts at 1, so
    // the first saved one is passed over and the second answered; if only one was saved, the
    // answer is 0.
    if (savedName(k) == wanted && before-- == 0) return k;
  }
  return 0;
}

}  // namespace

TChangedScores::TChangedScores(const TOpenClass& open) : open_(open) {
  savedStudent_.fill(NotLookedFor);
  savedAssignment_.fill(NotLookedFor);
}

int16_t TChangedScores::SavedStudent(int16_t s) const {
  int16_t& saved = savedStudent_[static_cast<size_t>(s - 1)];
  if (saved == NotLookedFor) {
    const TClassRecord& now = open_.ClassRec;
    const TClassRecord& file = *open_.SavedRecord;
    saved = SavedMatch(
        s, [&](int16_t k) { return now.StudentName(k).View(); }, file.NumStudents,
        [&](int16_t k) { return file.StudentName(k).View(); });
  }
  return saved;
}

int16_t TChangedScores::SavedAssignment(int16_t a) const {
  int16_t& saved = savedAssignment_[static_cast<size_t>(a - 1)];
  if (saved == NotLookedFor) {
    const TTermRecord& now = open_.Term();
    const TTermRecord& file = open_.SavedRecord->Term(open_.CurrentTerm);
    saved = SavedMatch(
        a, [&](int16_t k) { return now.Assignment(k).Name.View(); }, file.NumAssignments,
        [&](int16_t k) { return file.Assignment(k).Name.View(); });
  }
  return saved;
}

bool TChangedScores::Changed(int16_t s, int16_t a) const {
  const int16_t score = open_.Term().Score(s, a);
  // Both lookups below read the saved record, so its absence must be settled first.
  if (!open_.SavedRecord) return score != NoScore;
  const int16_t savedS = SavedStudent(s);
  const int16_t savedA = savedS == 0 ? 0 : SavedAssignment(a);
  if (savedS == 0 || savedA == 0) return score != NoScore;
  return score != open_.SavedRecord->Term(open_.CurrentTerm).Score(savedS, savedA);
}
