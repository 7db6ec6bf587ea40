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

enum : int16_t { kTests = 1, kQuizzes, kHomework, kLabs };

struct TAssignment {
  std::string_view Name;
  int16_t Points;  // 0 for a bonus assignment
  int16_t Category;
};

constexpr TAssignment FirstQuarter[] = {
    {"Homework 1", 10, kHomework}, {"Quiz 1", 20, kQuizzes},        {"Lab: microscopes", 25, kLabs},
    {"Homework 2", 10, kHomework}, {"Quiz 2", 20, kQuizzes},        {"Chapter 1 test", 100, kTests},
    {"Homework 3", 10, kHomework}, {"Lab: cells", 25, kLabs},       {"Quiz 3", 20, kQuizzes},
    {"Homework 4", 10, kHomework}, {"Chapter 2 test", 100, kTests}, {"Extra credit", 0, kHomework},
};

constexpr TAssignment SecondQuarter[] = {
    {"Homework 5", 10, kHomework}, {"Quiz 4", 20, kQuizzes},        {"Lab: osmosis", 25, kLabs},
    {"Homework 6", 10, kHomework}, {"Chapter 3 test", 100, kTests}, {"Quiz 5", 20, kQuizzes},
    {"Homework 7", 10, kHomework}, {"Lab: enzymes", 25, kLabs},     {"Science fair", 0, kLabs},
    {"Homework 8", 10, kHomework}, {"Chapter 4 test", 100, kTests},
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
  if (assignment.Category == kHomework && dice.Next(lastOfTerm ? 4 : 14) == 0) return NoScore;
  const int share = ability - 12 + dice.Next(25);
  const int score = (assignment.Points * share + 50) / 100;
  return static_cast<int16_t>(score < 0                   ? 0
                              : score > assignment.Points ? assignment.Points
                                                          : score);
}

template <std::size_t N>
void AddTerm(int16_t term, const TAssignment (&assignments)[N], TSequence& dice) {
  TTermRecord& block = ClassRec.Term(term);
  for (std::size_t i = 0; i < N; ++i) {
    const int16_t a = NewAssignmentSlot(ClassRec, term);
    block.Assignment(a).Name = assignments[i].Name;
    block.Assignment(a).PointsPossible = assignments[i].Points;
    block.Assignment(a).Category = assignments[i].Category;
    block.NumAssignments = a;
    const bool lastHomework = i + 3 >= N;
    for (int16_t s = 1; s <= ClassRec.NumStudents; ++s) {
      block.Score(s, a) = ScoreFor(assignments[i], Ability[s - 1], lastHomework, dice);
    }
  }
}

void BuildSample() {
  ClassRec = TClassRecord{};
  ResetClassRecord(ClassRec);
  ClassRec.ClassName = "Biology - Period 3";
  ClassRec.TermsPerYear = 4;
  ClassRec.GradingMethod = gmCategoryWeights;
  constexpr std::string_view Categories[] = {"Tests", "Quizzes", "Homework", "Labs"};
  constexpr int16_t Weights[] = {40, 20, 25, 15};
  for (int16_t c = 1; c <= NumCategories; ++c) {
    ClassRec.Category(c).Name = Categories[c - 1];
    ClassRec.Category(c).Weight = Weights[c - 1];
  }
  for (std::string_view name : Students) {
    const int16_t s = NewStudentSlot(ClassRec);
    ClassRec.StudentName(s) = name;
    ClassRec.NumStudents = s;
  }
  TSequence dice;
  AddTerm(1, FirstQuarter, dice);
  AddTerm(2, SecondQuarter, dice);
  SortStudents(ClassRec);
}

}  // namespace

int main(int argc, char** argv) {
  const TToolConsole console("tallyra-sample", "usage: tallyra-sample FILE.TY");
  if (argc != 2) return console.UsageError("one file name is needed");
  BuildSample();
  TConsoleHost host(console);
  host.AboutFile(argv[1]);
  ClassFileName = argv[1];
  ClassOpen = true;
  ClassChanged = true;
  SaveClass(host);
  return ClassChanged ? 1 : 0;
}
