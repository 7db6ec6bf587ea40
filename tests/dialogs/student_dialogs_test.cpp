/*
 * Drives the dialogs that pick, add, rename and drop students, with keys queued before each call
 * because the calls return only when their dialogs close. Students are numbered from 1 in roster
 * order and 0 stands for none. Adding, renaming or dropping can shift the students behind, so the
 * tests check that scores move with their owner in every term, also in a fourth term that a class
 * of three trimesters does not show. Where no dialog may open, the proof is that the queued key is
 * still pending.
 */
#include "dialogs/student_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/class_builder.h"

namespace {

// Two more names than the ten rows of the list, so that it has to scroll. They are in sorted
// order, so Twelve[i] is student i + 1.
const std::vector<std::string> Twelve = {"Adams", "Baker", "Clark", "Davis", "Evans", "Ford",
                                         "Gray",  "Hill",  "Irwin", "Jones", "King",  "Lopez"};

void MakeClass(TOpenClass& open, const std::vector<std::string>& names) {
  TClassBuilder build(open, "Algebra I");
  for (const std::string& name : names) build.Student(name);
}

// Adams, Baker and Cole in a class of three trimesters, with 10, 20 and 30 on term 1's quiz and
// 11, 21 and 31 on the quiz of the hidden fourth term.
void MakeAdamsBakerCole(TOpenClass& open) {
  // The 3 makes this a class of trimesters, yet term 4 can still be filled, which lets the tests
  // see whether a change reaches it too.
  TClassBuilder build(open, "Algebra I", 3);
  build.Assignment(1, "Quiz", 40, 1);
  build.Assignment(4, "Hidden", 40, 1);
  for (const char* name : {"Adams", "Baker", "Cole"}) {
    // The number returned is the student's place, from 1, so Baker gets 20 in term 1 and 21 in
    // term 4. The values differ by student and by term, so a score that lands in the wrong place
    // shows up.
    const int16_t s = build.Student(name);
    build.Score(1, s, 1, static_cast<int16_t>(10 * s))
        .Score(4, s, 1, static_cast<int16_t>(10 * s + 1));
  }
}

// Reads only the places that NumStudents counts, so a name left behind in a later slot does not
// appear.
std::vector<std::string> Roster(const TClassRecord& record) {
  std::vector<std::string> names;
  for (int s = 1; s <= record.NumStudents; ++s) names.push_back(record.StudentName(s).Str());
  return names;
}

// A row of the pick list: the name from the list's second column, then the scroll bar's cell.
std::string ListRow(const std::string& name, const std::string& bar) {
  // The name is padded to 19 cells, which with the border, margins and bar makes 30. The name must
  // not be longer than 19 bytes, as the subtraction is unsigned.
  return "║     " + name + std::string(19 - name.size(), ' ') + bar + "   ║";
}

TEST_F(DialogTest, StudentListShowsTenNamesAndScrolls) {
  MakeClass(Open, Twelve);
  term.Then([&] {
    const std::vector<std::string> rows = DialogRows(30, 18);
    EXPECT_EQ(rows[0], "╔═[■]═════ Students ═════════╗");
    // The arrows take the first and last of the ten rows, and the thumb stands right under the
    // upper arrow while the first student is highlighted.
    const std::vector<std::string> bar = {"▲", "■", "▒", "▒", "▒", "▒", "▒", "▒", "▒", "▼"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[2 + i], ListRow(Twelve[i], bar[i])) << i;
    EXPECT_EQ(rows[12], "║                            ║");
    EXPECT_EQ(rows[14], "║      OK    ▄   Cancel  ▄   ║");
    EXPECT_EQ(rows[15], "║    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ║");
    EXPECT_EQ(Hint(), "Use cursor keys to select a student");
  });
  // Eleven steps down from student 1 reach 12. The list scrolls just far enough to show it, so the
  // ten rows now hold students 3 to 12, Clark to Lopez.
  for (int i = 0; i < 11; ++i) term.Key(kbDown);
  term.Then([&] {
    const std::vector<std::string> rows = DialogRows(30, 18);
    EXPECT_EQ(rows[2], ListRow("Clark", "▲"));
    EXPECT_EQ(rows[10], ListRow("King", "■"));
    EXPECT_EQ(rows[11], ListRow("Lopez", "▼"));
  });
  term.Key(kbEnter);
  EXPECT_EQ(PickStudent(Open), 12);
  ExpectScriptDone();
}

TEST(StudentList, AnswersTheHighlightedStudentOrNone) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    int16_t student;
  };
  // A page is ten rows, so PgDn goes from 1 to 11. Space neither closes the list nor moves the
  // highlight, and Tab to the OK button keeps the highlighted student. Esc and Cancel both answer
  // 0, wherever the highlight is.
  const Case cases[] = {
      {"Enter", {K(kbEnter)}, 1},
      {"two down", {K(kbDown), K(kbDown), K(kbEnter)}, 3},
      {"a page down", {K(kbPgDn), K(kbEnter)}, 11},
      {"Space chooses nothing", {K(kbSpace), K(kbDown), K(kbEnter)}, 2},
      {"the OK button", {K(kbDown), K(kbTab), K(kbEnter)}, 2},
      {"Esc", {K(kbDown), K(kbEsc)}, 0},
      {"the Cancel button", {K(kbTab), K(kbTab), K(kbEnter)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeClass(bench.Open, Twelve);
    bench.Play(c.script);
    EXPECT_EQ(PickStudent(bench.Open), c.student);
    bench.ExpectScriptDone();
    EXPECT_FALSE(bench.ClassChanged);
  }
}

TEST_F(DialogTest, StudentListWithNoStudentsShowsNothing) {
  MakeClass(Open, {});
  term.Key(kbEnter);
  EXPECT_EQ(PickStudent(Open), 0);
  // The Enter was not read, so the list never opened.
  EXPECT_EQ(term.Pending(), 1u);
}

TEST_F(DialogTest, StudentDialogShowsTheNameAndStoresItsBytes) {
  MakeClass(Open, {"Baker, Ann"});
  term.Then([&] {
    ExpectDialog(30, {
                         "╔═[■]═════ Student ══════════╗",
                         "║                            ║",
                         "║     Student name           ║",
                         "║     Baker, Ann             ║",
                         "║                            ║",
                         "║                            ║",
                         "║      OK    ▄   Cancel  ▄   ║",
                         "║    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ║",
                         "║                            ║",
                         "╚════════════════════════════╝",
                     });
    EXPECT_EQ(Hint(), "Enter a name: last name first");
  });
  // The keys are bytes of the code page. The literal is split after \x9A because the b and e that
  // follow are hex digits and would be read as part of the escape.
  term.Type(
      "\x9A"
      "ber, J\x94rg");  // Über, Jörg in the code page
  // The screen is compared as UTF-8, while the record below must hold the very bytes typed. The
  // typed text has replaced the old name, which was selected.
  term.Then([&] { EXPECT_EQ(DialogRows(30, 10)[3], "║     Über, Jörg             ║"); });
  term.Key(kbEnter);
  EditStudentName(Open, 1);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.StudentName(1).Str(),
            "\x9A"
            "ber, J\x94rg");
  EXPECT_TRUE(ClassChanged);
}

TEST_F(DialogTest, StudentDialogCancelledKeepsTheName) {
  MakeClass(Open, {"Baker, Ann"});
  Play({T("Cole"), K(kbEsc)});
  EditStudentName(Open, 1);
  ExpectScriptDone();
  EXPECT_EQ(ClassRec.StudentName(1).Str(), "Baker, Ann");
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, StudentDialogOfSlotZeroShowsNothing) {
  MakeClass(Open, {"Baker, Ann"});
  term.Key(kbEnter);
  EditStudentName(Open, 0);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_FALSE(ClassChanged);
}

TEST(AddStudent, CountsANamedStudentAtItsPlaceWithoutScores) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    std::vector<std::string> roster;
    bool changed;
  };
  // An empty name or one of blanks alone adds nobody, yet confirming it still marks the class
  // changed; only Esc leaves the flag unset. Blanks around a name are cut before it is stored, and
  // Cole sorts in between Baker and Davis.
  const Case cases[] = {
      {"a name", {T("Cole, Ann"), K(kbEnter)}, {"Baker", "Cole, Ann", "Davis"}, true},
      {"an empty name", {K(kbEnter)}, {"Baker", "Davis"}, true},
      {"blanks around a name",
       {T("  Cole, Ann "), K(kbEnter)},
       {"Baker", "Cole, Ann", "Davis"},
       true},
      {"a name of blanks alone", {T("   "), K(kbEnter)}, {"Baker", "Davis"}, true},
      {"cancelled", {T("Cole, Ann"), K(kbEsc)}, {"Baker", "Davis"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    TClassBuilder build(bench.Open, "Algebra I", 3);
    build.Student("Baker");
    build.Student("Davis");
    build.Assignment(1, "Quiz", 10, 1);
    build.Assignment(4, "Hidden", 10, 1);
    build.Score(1, 1, 1, 7).Score(1, 2, 1, 8).Score(4, 2, 1, 9);
    // What an earlier, dropped student left in the slot.
    bench.ClassRec.StudentName(3) = "Old";
    // Slot 3 is the first free one after two students. A new student who took it without clearing
    // it would inherit these 99s, in the shown term or in the hidden one.
    bench.ClassRec.Term(1).Score(3, 1) = 99;
    bench.ClassRec.Term(4).Score(3, 1) = 99;
    bench.Play(c.script);
    AddStudent(bench.host, bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(Roster(bench.ClassRec), c.roster);
    EXPECT_EQ(bench.ClassChanged, c.changed);
    // The host is told to update its commands exactly once, also when the dialog is cancelled.
    EXPECT_EQ(bench.host.Log, std::vector<std::string>{"UpdateCommands"});
    // Davis sorts last in each expected roster, so the roster's size is also Davis's place: 3
    // after Cole is added, otherwise 2.
    const int davis = static_cast<int>(c.roster.size());
    EXPECT_EQ(bench.ClassRec.Term(1).Score(davis, 1), 8);
    EXPECT_EQ(bench.ClassRec.Term(4).Score(davis, 1), 9);
    // Only with three names was Cole added, at place 2. Both cells must be empty there, holding
    // neither the 99 nor the scores Davis had at that place.
    if (c.roster.size() == 3) {
      EXPECT_EQ(bench.ClassRec.Term(1).Score(2, 1), NoScore);
      EXPECT_EQ(bench.ClassRec.Term(4).Score(2, 1), NoScore);
    }
  }
}

TEST_F(DialogTest, AddStudentToAFullRosterOnlyUpdatesTheCommands) {
  TClassBuilder build(Open, "Algebra I");
  // Adding 100 gives S101, S102 and so on, which sort in the order they are added; S10 would sort
  // before S2.
  for (int s = 1; s <= MaxStudents; ++s) build.Student("S" + std::to_string(100 + s));
  term.Key(kbEnter);
  AddStudent(host, Open);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_EQ(ClassRec.NumStudents, MaxStudents);
  EXPECT_EQ(host.Log, std::vector<std::string>{"UpdateCommands"});
}

// Renaming moves the student with every score to the new place, in every term block.
TEST(EditStudent, RenamedStudentSortsToItsNewPlaceWithItsScores) {
  struct Case {
    const char* what;
    std::vector<TStep> script;
    std::vector<std::string> roster;
    std::vector<int16_t> scores;  // term 1, in roster order; term 4 holds the same plus 1
    bool changed;
  };
  // One script serves two dialogs: the first Enter picks from the list, and the keys after it go
  // to the name. Unlike a new student, one whose name is emptied stays on the roster: Cole becomes
  // "", sorts before Adams and takes the 30 along to place 1.
  const Case cases[] = {
      {"renamed", {K(kbEnter), T("Zed"), K(kbEnter)}, {"Baker", "Cole", "Zed"}, {20, 30, 10}, true},
      {"emptied",
       {K(kbDown), K(kbDown), K(kbEnter), K(kbDel), K(kbEnter)},
       {"", "Adams", "Baker"},
       {30, 10, 20},
       true},
      {"name dialog cancelled",
       {K(kbEnter), T("Zed"), K(kbEsc)},
       {"Adams", "Baker", "Cole"},
       {10, 20, 30},
       false},
      {"pick list cancelled", {K(kbEsc)}, {"Adams", "Baker", "Cole"}, {10, 20, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeAdamsBakerCole(bench.Open);
    bench.Play(c.script);
    EditStudent(bench.Open);
    bench.ExpectScriptDone();
    EXPECT_EQ(Roster(bench.ClassRec), c.roster);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(bench.ClassRec.Term(1).Score(s, 1), c.scores[s - 1]) << s;
      // The hidden term must be reordered just like the first, so each of its cells is still one
      // more than term 1's.
      EXPECT_EQ(bench.ClassRec.Term(4).Score(s, 1), c.scores[s - 1] + 1) << s;
    }
    EXPECT_EQ(bench.ClassChanged, c.changed);
  }
}

TEST_F(DialogTest, EditStudentWithNoStudentsShowsNothing) {
  MakeClass(Open, {});
  term.Key(kbEnter);
  EditStudent(Open);
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_EQ(ClassRec.NumStudents, 0);
  EXPECT_FALSE(ClassChanged);
}

TEST_F(DialogTest, DropStudentAsksWithTwoCentredLines) {
  MakeClass(Open, {"Adams", "Baker, Ann"});
  // Both lines are 15 characters in an inner width of 38, so 11 blanks stand before them and 12
  // after.
  term.Then([&] {
    ExpectDialog(40, {
                         "╔═[■]══════════════════════════════════╗",
                         "║                                      ║",
                         "║           Drop Baker, Ann            ║",
                         "║           from Algebra I?            ║",
                         "║                                      ║",
                         "║                                      ║",
                         "║          Yes   ▄       No    ▄       ║",
                         "║        ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀       ║",
                         "║                                      ║",
                         "╚══════════════════════════════════════╝",
                     });
    EXPECT_EQ(Hint(), "Press Y to drop, or N to cancel");
  });
  // Enter answers No here, so the dialog closes and nobody is dropped.
  term.Key(kbEnter);
  ConfirmDropStudent(host, Open, 2);
  ExpectScriptDone();
}

TEST(DropStudent, OnlyYesDrops) {
  struct Case {
    const char* what;
    TStep answer;
    bool dropped;
  };
  // Y and N work in either way shown, alone or with Alt. Enter is the No answer, so a drop needs a
  // deliberate Y.
  const Case cases[] = {
      {"Enter", K(kbEnter), false}, {"Y", T("y"), true},  {"Shift-Y", T("Y"), true},
      {"Alt-Y", K(kbAltY), true},   {"N", T("n"), false}, {"Alt-N", K(kbAltN), false},
      {"Esc", K(kbEsc), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogsBench bench;
    MakeAdamsBakerCole(bench.Open);
    bench.Play({c.answer});
    ConfirmDropStudent(bench.host, bench.Open, 2);
    bench.ExpectScriptDone();
    const std::vector<std::string> roster =
        c.dropped ? std::vector<std::string>{"Adams", "Cole"}
                  : std::vector<std::string>{"Adams", "Baker", "Cole"};
    EXPECT_EQ(Roster(bench.ClassRec), roster);
    // Place 2 tells whether the scores closed up: it holds Baker's 20 if nobody was dropped, and
    // Cole's 30 once Cole has moved down from place 3.
    EXPECT_EQ(bench.ClassRec.Term(1).Score(2, 1), c.dropped ? 30 : 20);
    EXPECT_EQ(bench.ClassChanged, c.dropped);
    // In contrast to AddStudent, the host hears nothing when the answer is No.
    EXPECT_EQ(bench.host.Log.size(), c.dropped ? 1u : 0u);  // UpdateCommands
  }
}

TEST_F(DialogTest, DropStudentOfNoneShowsNothing) {
  MakeClass(Open, {"Adams"});
  term.Type("y");
  ConfirmDropStudent(host, Open, 0);
  // Even a Y stays unread when the student is 0, so no question was asked and Adams remains.
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_EQ(ClassRec.NumStudents, 1);
}

}  // namespace
