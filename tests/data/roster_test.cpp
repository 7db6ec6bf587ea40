/*
 * Checks the operations that add, drop and sort students, add and drop assignments, and move
 * between terms, on a class record filled with marks that tell where they came from. Two groups
 * behave differently. The slot functions and the sort are given the record alone, so the tests
 * expect no host call and no change flag from them. The drops and term moves also take the host
 * and the open class, and their tests check the exact log of screen steps. Students, assignments
 * and terms count from 1, and a slot answer of 0 means there is no room.
 */
#include "data/roster.h"

#include <gtest/gtest.h>

#include <cstring>

#include "class_state_test.h"

namespace {

using TLog = std::vector<std::string>;

// A class with 3 terms per year, whose hidden fourth block is in use too, and whose every score
// cell, in use or not, tells whose row it was: 100 * student + assignment.
class RosterTest : public ClassStateTest {
 protected:
  // Table-driven tests call this again for each case, because the case before has already moved
  // rows out of their places.
  void SetUp() override {
    ClassStateTest::SetUp();
    ClassRec.TermsPerYear = 3;
    // Term 3 has no assignments and term 4 lies beyond the three terms of the year, so loops over
    // the blocks meet an empty one and a hidden one.
    const int counts[MaxTerms] = {4, 2, 0, 3};
    for (int t = 1; t <= MaxTerms; ++t) {
      TTermRecord& term = ClassRec.Term(t);
      term.NumAssignments = static_cast<int16_t>(counts[t - 1]);
      for (int a = 1; a <= MaxAssignments; ++a) {
        term.Assignment(a).Name = "A" + std::to_string(t) + "." + std::to_string(a);
        term.Assignment(a).PointsPossible = static_cast<int16_t>(a);
        term.Assignment(a).Category = static_cast<int16_t>(1 + a % 4);
        // The mark leaves the term out, so a score shows its row and column but not its block. The
        // assignment names, such as A2.3, do carry the term.
        for (int s = 1; s <= MaxStudents; ++s) term.Score(s, a) = static_cast<int16_t>(Mark(s, a));
      }
    }
  }

  // Sets the count and the first names only. Names in later slots and the score rows keep what
  // they held, which lets a test plant leftovers beyond the count.
  void SetRoster(const std::vector<std::string>& names) {
    ClassRec.NumStudents = static_cast<int16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      ClassRec.StudentName(static_cast<int>(i + 1)) = names[i];
    }
  }

  TLog Roster() const {
    TLog names;
    for (int s = 1; s <= ClassRec.NumStudents; ++s) names.push_back(ClassRec.StudentName(s).Str());
    return names;
  }

  // Whether row `s` of every block holds, in all 60 cells, the marks of the original row `from`.
  bool RowCameFrom(int s, int from) const {
    // Goes through all four blocks rather than the terms of the year, and through unused cells
    // too, so a row moved in only part of the record is noticed.
    for (const TTermRecord& term : ClassRec.Terms) {
      for (int a = 1; a <= MaxAssignments; ++a) {
        if (term.Score(s, a) != Mark(from, a)) return false;
      }
    }
    return true;
  }

  // Student 2, assignment 3 gives 203. With at most 60 assignments the last two digits hold the
  // column, so no two cells of a block share a mark.
  static int Mark(int s, int a) { return 100 * s + a; }

  // Compares a block as raw memory, so a change to any byte shows, even in cells that are not in
  // use.
  static std::string Bytes(const TTermRecord& term) {
    return std::string(reinterpret_cast<const char*>(&term), sizeof term);
  }
};

TEST_F(RosterTest, NewStudentSlotClearsTheCellsInUseOfEveryBlock) {
  SetRoster({"Adams", "Baker"});
  ClassRec.StudentName(3) = "Left over";
  // The slot is prepared but not counted: the answer is 3 while NumStudents stays 2. Counting the
  // student is left to the caller.
  EXPECT_EQ(NewStudentSlot(ClassRec), 3);
  EXPECT_EQ(ClassRec.NumStudents, 2);
  EXPECT_TRUE(ClassRec.StudentName(3).Empty());
  for (int t = 1; t <= MaxTerms; ++t) {
    const TTermRecord& term = ClassRec.Term(t);
    for (int a = 1; a <= MaxAssignments; ++a) {
      // In term 1, with four assignments, cells 1 to 4 become NoScore and cell 5 keeps 305. In
      // term 3, with none, the whole row keeps its marks.
      const int expected = a <= term.NumAssignments ? NoScore : Mark(3, a);
      EXPECT_EQ(term.Score(3, a), expected) << "term " << t << " assignment " << a;
    }
  }
  EXPECT_TRUE(Host.Log.empty());
  EXPECT_FALSE(ClassChanged);
}

TEST_F(RosterTest, NewStudentSlotOfAFullRosterIsZeroAndChangesNothing) {
  ClassRec.NumStudents = MaxStudents;
  const std::string before = RecordBytes(ClassRec);
  EXPECT_EQ(NewStudentSlot(ClassRec), 0);
  EXPECT_TRUE(RecordBytes(ClassRec) == before);
}

TEST_F(RosterTest, SortIsByteOrderAndMovesEveryRowWithItsName) {
  struct Case {
    TLog Names;
    TLog Sorted;
    std::vector<int> From;  // the original position of each sorted student
  };
  // Bytes decide the order: B (0x42) comes before a (0x61), a space before A, and 0xE9 after Z, so
  // bytes must compare as unsigned. A name that begins another comes first. Equal names keep their
  // old order: the two Abes at 2 and 4 stay in that order, as do the two Cruzes at 1 and 3.
  const Case cases[] = {
      {{"adams", "Baker"}, {"Baker", "adams"}, {2, 1}},
      {{"Lee, Ann", "Lee"}, {"Lee", "Lee, Ann"}, {2, 1}},
      {{"Lee,Ann", "Lee, Ann"}, {"Lee, Ann", "Lee,Ann"}, {2, 1}},
      {{"b", "a", ""}, {"", "a", "b"}, {3, 2, 1}},
      {{"\xE9mile", "Zoe"}, {"Zoe", "\xE9mile"}, {2, 1}},
      {{"Cruz", "Abe", "Cruz", "Abe"}, {"Abe", "Abe", "Cruz", "Cruz"}, {2, 4, 1, 3}},
      {{"d", "c", "b", "a"}, {"a", "b", "c", "d"}, {4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRoster(c.Names);
    SortStudents(ClassRec);
    EXPECT_EQ(Roster(), c.Sorted);
    for (std::size_t i = 0; i < c.From.size(); ++i) {
      EXPECT_TRUE(RowCameFrom(static_cast<int>(i + 1), c.From[i])) << c.Sorted[i] << " " << i;
    }
  }
  EXPECT_TRUE(Host.Log.empty());
  EXPECT_FALSE(ClassChanged);
}

TEST_F(RosterTest, SortOfNoneOrOneStudentChangesNothing) {
  for (const TLog& names : {TLog{}, TLog{"zed"}}) {
    SetRoster(names);
    ClassRec.StudentName(2) = "a";  // beyond the count: never compared
    const std::string before = RecordBytes(ClassRec);
    SortStudents(ClassRec);
    EXPECT_TRUE(RecordBytes(ClassRec) == before) << names.size();
  }
}

TEST_F(RosterTest, DropStudentClosesTheGapInEveryBlock) {
  struct Case {
    int Drop;
    TLog Roster;
    std::vector<int> From;
  };
  const Case cases[] = {
      {1, {"B", "C"}, {2, 3}},
      {2, {"A", "C"}, {1, 3}},
      {3, {"A", "B"}, {1, 2}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRoster({"A", "B", "C"});
    // The host lives through the whole test, so its log is emptied to let each case expect exactly
    // one step.
    Host.Log.clear();
    DropStudent(Host, Open, c.Drop);
    EXPECT_EQ(Roster(), c.Roster) << c.Drop;
    for (std::size_t i = 0; i < c.From.size(); ++i) {
      EXPECT_TRUE(RowCameFrom(static_cast<int>(i + 1), c.From[i])) << c.Drop;
    }
    // The old last slot is retired by the count alone.
    EXPECT_EQ(ClassRec.StudentName(3).View(), "C");
    // The last row is copied up but not wiped, so its marks stay in slot 3. NewStudentSlot must
    // therefore clear a slot before it is used again.
    EXPECT_TRUE(RowCameFrom(3, 3));
    EXPECT_EQ(Host.Log, TLog{"UpdateCommands"});
    EXPECT_TRUE(ClassChanged);
  }
}

TEST_F(RosterTest, DroppingTheOnlyStudentLeavesAnEmptyRoster) {
  SetRoster({"Solo"});
  DropStudent(Host, Open, 1);
  EXPECT_EQ(ClassRec.NumStudents, 0);
  EXPECT_TRUE(ClassChanged);
}

// Dropping B, the last student, leaves the name and marks lying in slot 2. The next new student
// gets that same slot and must not inherit them.
TEST_F(RosterTest, ReusedSlotStartsEmpty) {
  SetRoster({"A", "B"});
  DropStudent(Host, Open, 2);
  EXPECT_EQ(NewStudentSlot(ClassRec), 2);
  EXPECT_TRUE(ClassRec.StudentName(2).Empty());
  for (const TTermRecord& term : ClassRec.Terms) {
    for (int a = 1; a <= term.NumAssignments; ++a) EXPECT_EQ(term.Score(2, a), NoScore);
  }
}

TEST_F(RosterTest, NewAssignmentSlotTouchesOnlyItsTerm) {
  SetRoster({"A", "B"});
  const std::string others[] = {Bytes(ClassRec.Term(1)), Bytes(ClassRec.Term(3)),
                                Bytes(ClassRec.Term(4))};
  // Slot 3 held the name A2.3, 3 points and category 4 from the fixture, so the empty name, 0
  // points and category 1 below show a real reset. The count stays at 2.
  EXPECT_EQ(NewAssignmentSlot(ClassRec, 2), 3);
  const TTermRecord& term = ClassRec.Term(2);
  EXPECT_EQ(term.NumAssignments, 2);
  EXPECT_TRUE(term.Assignment(3).Name.Empty());
  EXPECT_EQ(term.Assignment(3).PointsPossible, 0);
  EXPECT_EQ(term.Assignment(3).Category, 1);
  EXPECT_EQ(term.Score(1, 3), NoScore);
  EXPECT_EQ(term.Score(2, 3), NoScore);
  EXPECT_EQ(term.Score(3, 3), Mark(3, 3));  // beyond the roster
  EXPECT_TRUE(Bytes(ClassRec.Term(1)) == others[0]);
  EXPECT_TRUE(Bytes(ClassRec.Term(3)) == others[1]);
  EXPECT_TRUE(Bytes(ClassRec.Term(4)) == others[2]);
  EXPECT_TRUE(Host.Log.empty());
  EXPECT_FALSE(ClassChanged);
}

TEST_F(RosterTest, FullTermGivesNoAssignmentSlotButAnotherTermDoes) {
  ClassRec.Term(1).NumAssignments = MaxAssignments;
  const std::string before = RecordBytes(ClassRec);
  EXPECT_EQ(NewAssignmentSlot(ClassRec, 1), 0);
  EXPECT_TRUE(RecordBytes(ClassRec) == before);
  // Room is counted for each term by itself: term 3 has no assignments, so its first slot is free
  // although term 1 is full.
  EXPECT_EQ(NewAssignmentSlot(ClassRec, 3), 1);
}

TEST_F(RosterTest, DropAssignmentShiftsOnlyTheCurrentTerm) {
  SetRoster({"A", "B"});
  CurrentTerm = 1;
  const std::string others[] = {Bytes(ClassRec.Term(2)), Bytes(ClassRec.Term(3)),
                                Bytes(ClassRec.Term(4))};
  // The call names no term; it works on CurrentTerm, which the test has set to 1.
  DropAssignment(Host, Open, 2);
  const TTermRecord& term = ClassRec.Term(1);
  EXPECT_EQ(term.NumAssignments, 3);
  const char* names[] = {"A1.1", "A1.3", "A1.4", "A1.4"};
  for (int a = 1; a <= 4; ++a) {
    EXPECT_EQ(term.Assignment(a).Name.View(), names[a - 1]);
    // Where slot a got its contents after assignment 2 was dropped: slot 2 from 3 and slot 3 from
    // 4. Slot 4, now beyond the count, still holds its own old contents, hence the limit of 4.
    const int from = a == 1 ? 1 : std::min(a + 1, 4);
    EXPECT_EQ(term.Assignment(a).PointsPossible, from);
    EXPECT_EQ(term.Assignment(a).Category, 1 + from % 4);
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(term.Score(s, a), Mark(s, from)) << s << " " << a;
    EXPECT_EQ(term.Score(3, a), Mark(3, a)) << "a row beyond the roster stays";
  }
  EXPECT_TRUE(Bytes(ClassRec.Term(2)) == others[0]);
  EXPECT_TRUE(Bytes(ClassRec.Term(3)) == others[1]);
  EXPECT_TRUE(Bytes(ClassRec.Term(4)) == others[2]);
  EXPECT_EQ(Host.Log, TLog{"UpdateCommands"});
  EXPECT_TRUE(ClassChanged);
}

TEST_F(RosterTest, TermsMoveWithinTheYear) {
  struct Case {
    int16_t TermsPerYear;
    int16_t From;
    bool Next;
    int16_t To;
  };
  // The limit is TermsPerYear, not the four blocks of the record: with three terms, Next on term 3
  // stays there.
  const Case cases[] = {
      {4, 1, true, 2},  {4, 3, true, 4},  {4, 4, true, 4},  {3, 3, true, 3},
      {3, 2, false, 1}, {4, 4, false, 3}, {3, 1, false, 1},
  };
  for (const Case& c : cases) {
    ClassRec.TermsPerYear = c.TermsPerYear;
    CurrentTerm = c.From;
    ClassChanged = false;
    Host.Log.clear();
    const std::string before = RecordBytes(ClassRec);
    if (c.Next) {
      NextTerm(Host, Open);
    } else {
      PrevTerm(Host, Open);
    }
    EXPECT_EQ(CurrentTerm, c.To);
    const TLog moved = {"RetitleGradeSheet", "FocusFirstScore", "UpdateCommands"};
    // A move at either end of the year does nothing on screen. A real move gives the three steps
    // in this order, and does not count as a change to the class.
    EXPECT_EQ(Host.Log, c.To == c.From ? TLog{} : moved)
        << c.TermsPerYear << " terms, from " << c.From << (c.Next ? " next" : " previous");
    EXPECT_FALSE(ClassChanged);
    EXPECT_TRUE(RecordBytes(ClassRec) == before);
  }
}

}  // namespace
