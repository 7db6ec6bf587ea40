/*
 * Adds, sorts and drops entries in the record's fixed arrays and moves between terms. The slot
 * functions clear the entry after the last one but leave the count alone, so the caller must raise
 * it. The drops shift later entries down, inside a TClassEdit begun before the record changes and
 * finished last.
 */
#include "data/roster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/class_edit.h"

namespace {

void SwapStudents(TClassRecord& record, int i, int j) {
  std::swap(record.StudentName(i), record.StudentName(j));
  // Whole rows move in every term, so scores stay with their student.
  for (TTermRecord& term : record.Terms) std::swap(term.ScoreRow(i), term.ScoreRow(j));
}

void ChangeTerm(TClassHost& host, TOpenClass& open, int16_t term) {
  open.CurrentTerm = term;
  host.RetitleGradeSheet();
  host.FocusFirstScore();
  host.UpdateCommands();
}

}  // namespace

int16_t NewStudentSlot(TClassRecord& record) {
  if (record.NumStudents >= MaxStudents) return 0;
  const int16_t s = static_cast<int16_t>(record.NumStudents + 1);
  record.StudentName(s) = "";
  for (TTermRecord& term : record.Terms) {
    // Cells of assignments not yet in use may keep old values; NewAssignmentSlot clears them when
    // it takes the column.
    for (int a = 1; a <= term.NumAssignments; ++a) term.Score(s, a) = NoScore;
  }
  return s;
}

// Bubble sort by byte value, so capitals come before small letters. The strict comparison leaves
// equal names in place; swapping them would never end. The answer is where student `follow` ended
// up: for C, A, B and follow 1, it becomes 2, then 3.
int16_t SortStudents(TClassRecord& record, int16_t follow) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int16_t i = 1; i < record.NumStudents; ++i) {
      if (record.StudentName(i).View() > record.StudentName(i + 1).View()) {
        SwapStudents(record, i, i + 1);
        if (follow == i) {
          follow = static_cast<int16_t>(i + 1);
        } else if (follow == i + 1) {
          follow = i;
        }
        exchanged = true;
      }
    }
  }
  return follow;
}

void DropStudent(TClassHost& host, TOpenClass& open, int s) {
  TClassRecord& record = open.ClassRec;
  if (s < 1 || s > record.NumStudents) return;
  TClassEdit edit(open);
  // Copied now, because the shift below overwrites this name.
  const std::string name = record.StudentName(s).Str();
  // Going upwards reads each entry before it is overwritten: dropping 2 of 4 copies 3 to 2, then 4
  // to 3.
  for (int i = s; i < record.NumStudents; ++i) {
    record.StudentName(i) = record.StudentName(i + 1);
    for (TTermRecord& term : record.Terms) {
      std::copy_n(term.ScoreRow(i + 1), MaxAssignments, term.ScoreRow(i));
    }
  }
  record.NumStudents = static_cast<int16_t>(record.NumStudents - 1);
  host.UpdateCommands();
  open.ClassChanged = true;
  edit.Done({"drop of " + name, 0, static_cast<int16_t>(s), 0});
}

int16_t NewAssignmentSlot(TClassRecord& record, int16_t term) {
  TTermRecord& block = record.Term(term);
  if (block.NumAssignments >= MaxAssignments) return 0;
  const int16_t a = static_cast<int16_t>(block.NumAssignments + 1);
  TAssignmentRec& entry = block.Assignment(a);
  entry.Name = "";
  entry.PointsPossible = 0;
  entry.Category = 1;
  for (int s = 1; s <= record.NumStudents; ++s) block.Score(s, a) = NoScore;
  return a;
}

void DropAssignment(TClassHost& host, TOpenClass& open, int a) {
  TTermRecord& term = open.Term();
  if (a < 1 || a > term.NumAssignments) return;
  TClassEdit edit(open);
  const std::string name = term.Assignment(a).Name.Str();
  for (int i = a; i < term.NumAssignments; ++i) {
    term.Assignment(i) = term.Assignment(i + 1);
    for (int s = 1; s <= open.ClassRec.NumStudents; ++s) term.Score(s, i) = term.Score(s, i + 1);
  }
  term.NumAssignments = static_cast<int16_t>(term.NumAssignments - 1);
  host.UpdateCommands();
  open.ClassChanged = true;
  edit.Done({"drop of " + name, open.CurrentTerm, 0, static_cast<int16_t>(a)});
}

void NextTerm(TClassHost& host, TOpenClass& open) {
  if (open.CurrentTerm >= open.ClassRec.TermsPerYear) return;
  ChangeTerm(host, open, static_cast<int16_t>(open.CurrentTerm + 1));
}

void PrevTerm(TClassHost& host, TOpenClass& open) {
  if (open.CurrentTerm <= 1) return;
  ChangeTerm(host, open, static_cast<int16_t>(open.CurrentTerm - 1));
}
