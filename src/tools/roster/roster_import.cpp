#include "tools/roster/roster_import.h"

#include <map>
#include <set>
#include <string>

#include "data/roster.h"
#include "tools/roster/roster_file.h"

TRosterImport PlanRosterImport(const TClassRecord& record, const std::vector<TRosterLine>& names) {
  std::set<std::string, std::less<>> known;
  for (int s = 1; s <= record.NumStudents; ++s) known.insert(record.StudentName(s).Str());
  // The line each name of the roster was first on.
  std::map<std::string, const TRosterLine*, std::less<>> listed;
  TRosterImport plan;
  int beyond = 0;
  for (const TRosterLine& name : names) {
    const auto [first, isFirst] = listed.emplace(name.Text, &name);
    if (!isFirst) {
      // Two students of one name would be one student of the class, one of them without scores.
      const TRosterLine& earlier = *first->second;
      const std::string also =
          ShownName(earlier) == ShownName(name) ? "" : ", as " + ShownName(earlier);
      plan.Problems.push_back({name.Line, ShownName(name) + " is on line " +
                                              std::to_string(earlier.Line) + " too" + also +
                                              "; a class tells its students apart by name "
                                              "alone, so add an initial to one of them"});
      continue;
    }
    if (known.contains(name.Text)) {
      plan.Present.push_back(name);
      continue;
    }
    const int student = record.NumStudents + static_cast<int>(plan.Added.size()) + beyond + 1;
    if (student <= MaxStudents) {
      plan.Added.push_back(name);
    } else {
      // Every line past the limit is named, so that the teacher sees how many are too many.
      ++beyond;
      plan.Problems.push_back({name.Line, ShownName(name) + " would be student " +
                                              std::to_string(student) + " of a class that holds " +
                                              std::to_string(MaxStudents)});
    }
  }
  return plan;
}

void AddStudents(TClassRecord& record, const TRosterImport& plan) {
  for (const TRosterLine& name : plan.Added) {
    const int16_t s = NewStudentSlot(record);
    if (s == 0) break;
    record.StudentName(s) = name.Text;
    record.NumStudents = s;
  }
  SortStudents(record);
}
