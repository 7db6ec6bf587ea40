// tallyra-sample: writes the sample class that a newcomer opens first.
//   tallyra-sample FILE.TY
// A biology class of 25 students in its second quarter, graded by category weights, with both
// quarters' tests, quizzes, homework and labs scored, a bonus assignment and some missing work,
// so that every screen and every report has something to show. It is made through the
// gradebook's own roster operations and save, and the same on every run.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "data/class_file.h"
#include "data/class_record.h"
#include "data/roster.h"
#include "tools/console/tool_console.h"

namespace {

constexpr std::string_view Students[] = {
    "Okafor, Chidi",  "Lindqvist, Astrid", "Brennan, Liam",  "Sato, Hana",     "Delgado, Mateo",
    "Novak, Petra",   "Achebe, Ngozi",     "Fischer, Jonas", "Ramirez, Lucia", "Kowalski, Adam",
    "Haddad, Yasmin", "O'Neill, Declan",   "Petrova, Irina", "Mensah, Kofi",   "Larsen, Freya",
    "Nguyen, Bao",    "Costa, Beatriz",    "Walsh, Siobhan", "Ibrahim, Omar",  "Moreau, Camille",
    "Tanaka, Ren",    "Rossi, Giulia",     "Jensen, Mikkel", "Abbott, Grace",  "Whitfield, Samuel",
};

// Each student's usual share of the points, in percent, in the order of Students.
constexpr int Ability[] = {91, 78, 64, 97, 83, 72, 88, 59, 94, 81, 76, 68, 99,
                           85, 71, 90, 62, 79, 87, 74, 95, 66, 82, 93, 70};
static_assert(std::size(Students) == std::size(Ability));

enum : int16_t { Tests = 1, Quizzes, Homework, Labs };

struct TAssignment {
  std::string_view Name;
  int16_t Points;  // 0 for a bonus assignment
  int16_t Category;
};

constexpr TAssignment FirstQuarter[] = {
    {"Homework 1", 10, Homework}, {"Quiz 1", 20, Quizzes},        {"Lab: microscopes", 25, Labs},
    {"Homework 2", 10, Homework}, {"Quiz 2", 20, Quizzes},        {"Chapter 1 test", 100, Tests},
    {"Homework 3", 10, Homework}, {"Lab: cells", 25, Labs},       {"Quiz 3", 20, Quizzes},
    {"Homework 4", 10, Homework}, {"Chapter 2 test", 100, Tests}, {"Extra credit", 0, Homework},
};

constexpr TAssignment SecondQuarter[] = {
    {"Homework 5", 10, Homework}, {"Quiz 4", 20, Quizzes},        {"Lab: osmosis", 25, Labs},
    {"Homework 6", 10, Homework}, {"Chapter 3 test", 100, Tests}, {"Quiz 5", 20, Quizzes},
    {"Homework 7", 10, Homework}, {"Lab: enzymes", 25, Labs},     {"Science fair", 0, Labs},
    {"Homework 8", 10, Homework}, {"Chapter 4 test", 100, Tests},
};

// A fixed sequence of numbers, so that the sample is the same on every machine.
class TSequence {
 public:
  int Next(int below) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(below));
  }

 private:
  uint32_t state_ = 20261222u;
};

// The score of a student of the given ability: about that share of the points, never above them
// by more than a bonus would; a bonus assignment gets a few points from some students only. The
// homework still to come in, now and then, has none.
int16_t ScoreFor(const TAssignment& assignment, int ability, bool lastOfTerm, TSequence& dice) {
  if (assignment.Points == 0)
    return dice.Next(3) == 0 ? static_cast<int16_t>(1 + dice.Next(5)) : NoScore;
  if (assignment.Category == Homework && dice.Next(lastOfTerm ? 4 : 14) == 0) return NoScore;
  const int share = ability - 12 + dice.Next(25);
  const int score = (assignment.Points * share + 50) / 100;
  return static_cast<int16_t>(score < 0                   ? 0
                              : score > assignment.Points ? assignment.Points
                                                          : score);
}

template <std::size_t N>
void AddTerm(TClassRecord& record, int16_t term, const TAssignment (&assignments)[N],
             TSequence& dice) {
  TTermRecord& block = record.Term(term);
  for (std::size_t i = 0; i < N; ++i) {
    const int16_t a = NewAssignmentSlot(record, term);
    block.Assignment(a).Name = assignments[i].Name;
    block.Assignment(a).PointsPossible = assignments[i].Points;
    block.Assignment(a).Category = assignments[i].Category;
    block.NumAssignments = a;
    const bool lastHomework = i + 3 >= N;
    for (int16_t s = 1; s <= record.NumStudents; ++s) {
      block.Score(s, a) = ScoreFor(assignments[i], Ability[s - 1], lastHomework, dice);
    }
  }
}

void BuildSample(TClassRecord& record) {
  record = TClassRecord{};
  ResetClassRecord(record);
  record.ClassName = "Biology - Period 3";
  record.TermsPerYear = 4;
  record.GradingMethod = gmCategoryWeights;
  constexpr std::string_view Categories[] = {"Tests", "Quizzes", "Homework", "Labs"};
  constexpr int16_t Weights[] = {40, 20, 25, 15};
  for (int16_t c = 1; c <= NumCategories; ++c) {
    record.Category(c).Name = Categories[c - 1];
    record.Category(c).Weight = Weights[c - 1];
  }
  for (std::string_view name : Students) {
    const int16_t s = NewStudentSlot(record);
    record.StudentName(s) = name;
    record.NumStudents = s;
  }
  TSequence dice;
  AddTerm(record, 1, FirstQuarter, dice);
  AddTerm(record, 2, SecondQuarter, dice);
  SortStudents(record);
}

}  // namespace

int main(int argc, char** argv) {
  const TToolConsole console("tallyra-sample", "usage: tallyra-sample FILE.TY");
  if (argc != 2) return console.UsageError("one file name is needed");
  TOpenClass open;
  BuildSample(open.ClassRec);
  TConsoleHost host(console);
  host.AboutFile(argv[1]);
  open.ClassFileName = argv[1];
  open.ClassOpen = true;
  open.ClassChanged = true;
  return SaveClass(host, open).Done() ? 0 : 1;
}
