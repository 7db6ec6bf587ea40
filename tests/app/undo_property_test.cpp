// Undo and redo as a property of the whole program on the headless terminal: a thousand random
// changes of every kind, made through the menus, dialogs and keys from a class file, then a
// thousand undos give back the loaded record byte for byte, one change at a time, and a thousand
// redos the record the changes made; after each the grade sheet shows what the grading code
// computes for the record.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "commands/gradebook_commands.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "grade_sheet_check.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "terminal/headless_terminal.h"
#include "ui/keys.h"

namespace {

constexpr int Changes = 1'000;

// A class of twelve students in four quarters: eight assignments scored in the first quarter and
// five in the second, with a bonus among them.
std::string StartingClass() {
  TOpenClass open;
  TClassBuilder b(open, "Chemistry");
  b.Category(1, "Tests", 50).Category(2, "Labs", 30).Category(3, "Homework", 20);
  for (const char* name :
       {"Abe", "Bea", "Cal", "Dee", "Eli", "Fay", "Gus", "Hal", "Ida", "Jo", "Kai", "Lu"}) {
    b.Student(name);
  }
  for (int16_t t = 1; t <= 2; ++t) {
    for (int16_t n = 1; n <= (t == 1 ? 8 : 5); ++n) {
      const int16_t points = n == 4 ? 0 : static_cast<int16_t>(10 * n);
      const int16_t a = b.Assignment(t, "T" + std::to_string(t) + " work " + std::to_string(n),
                                     points, static_cast<int16_t>(1 + n % 3));
      for (int16_t s = 1; s <= 12; ++s) {
        if ((s + n) % 5 != 0) b.Score(t, s, a, static_cast<int16_t>((s * 7 + n) % (points + 3)));
      }
    }
  }
  return RecordBytes(open.ClassRec);
}

// The teacher: picks each change from the state of the class, types it, and notes the record
// after it; then undoes them all and does them all again, checking each step.
class TTeacher {
 public:
  TTeacher(THeadlessTerminal& term, std::mt19937& random) : term_(term), random_(random) {}

  void Start() {
    term_.Key(kbEnter);  // the sign-on box
    term_.Key(kbEnter);  // Open, on the one class there is
    term_.Then([this] {
      records_.push_back(RecordBytes(Open().ClassRec));
      Next();
    });
  }

  const std::map<std::string, int>& Kinds() const { return kinds_; }
  int Made() const { return static_cast<int>(records_.size()) - 1; }
  int Undone() const { return undone_; }
  int Redone() const { return redone_; }

 private:
  static const TGradeApp& App() {
    return dynamic_cast<const TGradeApp&>(*TApplication::Instance());
  }
  static const TOpenClass& Open() { return App().OpenClass(); }
  int Random(int below) { return static_cast<int>(random_() % static_cast<uint32_t>(below)); }
  std::string Serial() { return std::to_string(++serial_); }

  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << what << "\n" << ScreenPicture(term_.Screen());
  }

  // The record after a change; the next change is picked once the program waits in its main
  // loop again.
  void Noted(bool last) {
    const TOpenClass& open = Open();
    const std::string record = RecordBytes(open.ClassRec);
    if (record == records_.back())
      Fail("change " + std::to_string(Made() + 1) + " changed nothing");
    if (!App().History().Matches(open.ClassRec)) Fail("a change the history missed");
    records_.push_back(record);
    termsAfter_.push_back(open.CurrentTerm);
    if (last) Next();
  }

  void NoteAfterKeys(bool last = true) {
    term_.Then([this, last] { Noted(last); });
  }

  void Next() {
    if (failed_) return;
    if (const std::string fault = GradeSheetFault(App(), term_); !fault.empty()) Fail(fault);
    if (Made() == Changes) {
      UndoAll();
      return;
    }
    const TOpenClass& open = Open();
    // Now and then to another term first, so that changes are made in every term.
    if (Random(4) == 0) {
      const bool back = open.CurrentTerm == open.ClassRec.TermsPerYear ||
                        (open.CurrentTerm > 1 && Random(2) == 0);
      term_.Key(back ? kbCtrlPgUp : kbCtrlPgDn);
      term_.Then([this] { Next(); });
      return;
    }
    termsBefore_.push_back(open.CurrentTerm);
    for (;;) {
      const int pick = Random(100);
      if (pick < 30 && Score()) return;
      if (pick >= 30 && pick < 38 && NewAssignment()) return;
      if (pick >= 38 && pick < 46 && AddStudent()) return;
      if (pick >= 46 && pick < 54 && RenameStudent()) return;
      if (pick >= 54 && pick < 60 && DropStudent()) return;
      if (pick >= 60 && pick < 68 && EditAssignment()) return;
      if (pick >= 68 && pick < 75 && DropAssignment()) return;
      if (pick >= 75 && pick < 82 && Categories()) return;
      if (pick >= 82 && pick < 90 && Cutoffs()) return;
      if (pick >= 90 && ClassOptions()) return;
    }
  }

  void Count(const char* kind) { ++kinds_[kind]; }
  int16_t Students() const { return Open().ClassRec.NumStudents; }
  int16_t Assignments() const { return Open().Term().NumAssignments; }
  // Down from the first item of a pick list to item n.
  void PickItem(int n) {
    for (int i = 1; i < n; ++i) term_.Key(kbDown);
    term_.Key(kbEnter);
  }

  // A score other than the one there, typed into the score dialog of a student and assignment.
  bool Score() {
    if (Students() == 0 || Assignments() == 0) return false;
    Count("score");
    const int16_t s = static_cast<int16_t>(1 + Random(Students()));
    const int16_t a = static_cast<int16_t>(1 + Random(Assignments()));
    // The place is given straight to the grade sheet, as the teacher would reach it with keys.
    TGradeSheetWindow& sheet = *App().GradeSheet();
    sheet.StudentPane().FocusItem(s - 1);
    sheet.ScorePane().FocusItem(a - 1);
    sheet.ScorePane().Select();
    const int16_t old = Open().Term().Score(s, a);
    int16_t score = old;
    while (score == old) {
      score = Random(6) == 0 ? NoScore : static_cast<int16_t>(Random(201));
    }
    term_.Key(kbEnter);
    term_.Key(kbCtrlY);
    if (score != NoScore) term_.Type(std::to_string(score));
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  // A new assignment, then the score run: each student's score a change of its own, or Esc.
  bool NewAssignment() {
    if (Students() == 0 || Assignments() == MaxAssignments) return false;
    Count("new assignment");
    term_.Key(kbAltA);
    term_.Type("n");
    term_.Type("W" + Serial());
    term_.Key(kbTab);
    term_.Type(std::to_string(Random(4) == 0 ? 0 : 5 * Random(21)));
    if (Random(2) == 0) {
      term_.Key(kbTab);
      term_.Key(kbDown);
    }
    term_.Key(kbEnter);
    NoteAfterKeys(false);
    int made = Made() + 1;
    for (int16_t s = 1; s <= Students(); ++s) {
      if (made < Changes && Random(3) == 0) {
        term_.Type(std::to_string(Random(120)));
        term_.Key(kbEnter);
        termsBefore_.push_back(Open().CurrentTerm);
        NoteAfterKeys(false);
        ++made;
      } else {
        term_.Key(kbEsc);
      }
    }
    term_.Then([this] { Next(); });
    return true;
  }

  bool AddStudent() {
    if (Students() == MaxStudents) return false;
    Count("add student");
    term_.Key(kbAltS);
    term_.Type("a");
    term_.Type(std::string(1, static_cast<char>('A' + Random(26))) + "ew " + Serial());
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  bool RenameStudent() {
    if (Students() == 0) return false;
    Count("rename student");
    term_.Key(kbAltS);
    term_.Type("s");
    PickItem(1 + Random(Students()));
    term_.Key(kbCtrlY);
    term_.Type(std::string(1, static_cast<char>('A' + Random(26))) + "ed " + Serial());
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  bool DropStudent() {
    if (Students() <= 1) return false;
    Count("drop student");
    term_.Key(kbAltS);
    term_.Type("d");
    PickItem(1 + Random(Students()));
    term_.Type("y");
    NoteAfterKeys();
    return true;
  }

  bool EditAssignment() {
    if (Assignments() == 0) return false;
    Count("edit assignment");
    term_.Key(kbAltA);
    term_.Type("a");
    PickItem(1 + Random(Assignments()));
    term_.Type("E" + Serial());
    term_.Key(kbTab);
    term_.Type(std::to_string(5 * Random(21)));
    term_.Key(kbTab);
    term_.Key(kbDown);
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  bool DropAssignment() {
    if (Assignments() == 0) return false;
    Count("drop assignment");
    term_.Key(kbAltA);
    term_.Type("d");
    PickItem(1 + Random(Assignments()));
    term_.Type("y");
    NoteAfterKeys();
    return true;
  }

  bool Categories() {
    Count("categories");
    term_.Key(kbAltA);
    term_.Type("c");
    for (int i = 2 * Random(NumCategories); i > 0; --i) term_.Key(kbTab);
    term_.Type("C" + Serial());
    term_.Key(kbTab);
    term_.Type(std::to_string(Random(101)));
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  bool Cutoffs() {
    Count("cutoffs");
    const int j = 1 + Random(NumCutoffs);
    const int16_t old = Open().ClassRec.Cutoff(NumCutoffs + 1 - j);
    int16_t cutoff = old;
    while (cutoff == old) cutoff = static_cast<int16_t>(Random(101));
    term_.Key(kbAltC);
    term_.Type("g");
    for (int i = 1; i < j; ++i) term_.Key(kbTab);
    term_.Type(std::to_string(cutoff));
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  // A new name, and now and then the other number of terms or the other grading method; a
  // class in its fourth quarter that becomes one of trimesters moves to its third.
  bool ClassOptions() {
    Count("class options");
    term_.Key(kbAltC);
    term_.Type("c");
    term_.Type("Chemistry " + Serial());
    term_.Key(kbTab);
    if (Random(3) == 0) term_.Key(kbDown);
    term_.Key(kbTab);
    if (Random(3) == 0) term_.Key(kbDown);
    term_.Key(kbEnter);
    NoteAfterKeys();
    return true;
  }

  // Each undo gives back the record before a change, in the term the change was made in; back
  // at the load, the class is unchanged.
  void UndoAll() {
    for (int k = Changes; k >= 1; --k) {
      term_.Key(kbCtrlZ);
      term_.Then([this, k] {
        const TOpenClass& open = Open();
        const std::string at = "undo of change " + std::to_string(k);
        if (RecordBytes(open.ClassRec) != records_[k - 1]) Fail(at + ": the record");
        if (open.CurrentTerm != termsBefore_[k - 1]) Fail(at + ": the term");
        if (open.ClassChanged != (k > 1)) Fail(at + ": changed or not");
        if (const std::string fault = GradeSheetFault(App(), term_); !fault.empty()) {
          Fail(at + ": " + fault);
        }
        ++undone_;
      });
    }
    for (int k = 1; k <= Changes; ++k) {
      term_.Key(kbCtrlY);
      term_.Then([this, k] {
        const TOpenClass& open = Open();
        const std::string at = "redo of change " + std::to_string(k);
        if (RecordBytes(open.ClassRec) != records_[k]) Fail(at + ": the record");
        if (open.CurrentTerm != termsAfter_[k - 1]) Fail(at + ": the term");
        if (!open.ClassChanged) Fail(at + ": changed or not");
        if (const std::string fault = GradeSheetFault(App(), term_); !fault.empty()) {
          Fail(at + ": " + fault);
        }
        ++redone_;
      });
    }
  }

  THeadlessTerminal& term_;
  std::mt19937& random_;
  // The record as loaded and after each change; the term each change began in and left.
  std::vector<std::string> records_;
  std::vector<int16_t> termsBefore_;
  std::vector<int16_t> termsAfter_;
  std::map<std::string, int> kinds_;
  int serial_ = 0;
  int undone_ = 0;
  int redone_ = 0;
  bool failed_ = false;
};

TEST(UndoProperty, AThousandChangesUndoneGiveTheFileBackAndRedoneGiveThemAgain) {
  const TScratchDir dir;
  ASSERT_TRUE(dir.Ready);
  WriteFile("CHEM.TY", StartingClass());
  std::mt19937 random(20261225);
  THeadlessTerminal term;
  TTeacher teacher(term, random);
  teacher.Start();
  TGradeApp app(term, "");
  app.StartUp();
  app.Run();
  EXPECT_EQ(teacher.Made(), Changes);
  EXPECT_EQ(teacher.Undone(), Changes);
  EXPECT_EQ(teacher.Redone(), Changes);
  EXPECT_EQ(teacher.Kinds().size(), 10u);
  for (const auto& [kind, times] : teacher.Kinds()) EXPECT_GE(times, 10) << kind;
}

}  // namespace
