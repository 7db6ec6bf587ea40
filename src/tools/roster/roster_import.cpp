/*
 * Checks a roster against a class in two steps. PlanRosterImport sorts the names into plan lists
 * by reading the record, and AddStudents then writes the planned additions into it.
 */
#include "tools/roster/roster_import.h"

#include <set>
#include <string>

#include "data/roster.h"
#include "tools/roster/roster_file.h"

TRosterImport PlanRosterImport(const TClassRecord& record, const std::vector<TRosterLine>& names) {
  std::set<std::string, std::less<>> known;
  for (int s = 1; s <= record.NumStudents; ++s) known.insert(record.StudentName(s).Str());
  TRosterImport plan;
  for (const TRosterLine& name : names) {
    // Problems count too, so numbering runs on past the limit: with 38 students and four new
    // names, 39 and 40 are added and 41 and 42 reported.
    const int student =
        record.NumStudents + static_cast<int>(plan.Added.size() + plan.Problems.size()) + 1;
    if (!known.insert(name.Text).second) {
      plan.Present.push_back(name);
    } else if (student <= MaxStudents) {
      plan.Added.push_back(name);
    } else {
      // Every line past the limit is named, so that the teacher sees how many are too many.
      plan.Problems.push_back({name.Line, ShownName(name.Text) + " would be student " +
                                              std::to_string(student) + " of a class that holds " +
                                              std::to_string(MaxStudents)});
    }
  }
  return plan;
}

void AddStudents(TClassRecord& record, const TRosterImport& plan) {
  for (const TRosterLine& name : plan.Added) {
    const int16_t s = NewStudentSlot(record);
    // Slot 0 ends the adding, but the students added so far are still sorted.
    if (s == 0) break;
    record.StudentName(s) = name.Text;
    record.NumStudents = s;
  }
  SortStudents(record);
}
