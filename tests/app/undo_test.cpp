// Undo and redo through the program: the Edit menu and its keys, the record given back, the
// grade sheet moved to where the change was made, the note in the message line, and a class
// undone back to its file that counts as unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "gradebook_fixture.h"
#include "sheet/grade_sheet.h"
#include "sheet/score_pane.h"
#include "sheet/student_pane.h"
#include "support/grade_palette.h"
#include "ui/keys.h"

namespace {

// The Edit menu's title on the menu bar and its box below it.
constexpr TPoint EditTitle{42, 0};
constexpr TPoint EditBox{42, 1};
// The message line's text, in the grade sheet's top right.
constexpr TPoint Note{41, 3};

// The hint as the status line shows it, filled out to the line's end.
std::string Hint(const std::string& text) {
  return text + std::string(47 - text.size(), ' ');
}

class UndoTest : public GradebookTest {
 protected:
  // Biology in its second quarter: Abel, Brook and Cole; Quiz 1 and Quiz 2 in the first
  // quarter, Test in the second, some of them scored. Opened at start-up.
  void OpenBiology() {
    TClassBuilder b(Open, "Biology");
    const int16_t abel = b.Student("Abel, Ann");
    const int16_t brook = b.Student("Brook, Ben");
    b.Student("Cole, Cy");
    const int16_t quiz1 = b.Assignment(1, "Quiz 1", 10, 1);
    b.Assignment(1, "Quiz 2", 10, 1);
    const int16_t test = b.Assignment(2, "Test", 100, 1);
    b.Score(1, abel, quiz1, 9).Score(1, brook, quiz1, 8).Score(2, abel, test, 91);
    b.Score(2, brook, test, 77);
    WriteClass("BIO.TY");
    Loaded = RecordBytes(ClassRec);
    term.Key(kbEnter);  // the sign-on box
    term.Key(kbEnter);  // Open
  }

  // Enters a score in the highlighted line of the assignment list, which has the focus.
  void EnterScore(const std::string& score) {
    term.Key(kbEnter);
    term.Type(score);
    term.Key(kbEnter);
  }

  std::string NoteText() const { return CellsText(term.Screen(), Note.x, Note.y, 35); }
  std::string StudentLine() const { return CellsText(term.Screen(), 4, 3, 30); }
  const TGradeSheetWindow& Sheet() const { return *app->GradeSheet(); }

  std::string Loaded;
};

TEST_F(UndoTest, TheEditMenuStandsAfterReportsAndDimsWhatThereIsNothingOf) {
  OpenBiology();
  term.Key(kbAltE);
  term.Then([&] {
    EXPECT_TRUE(Shows(EditTitle, {" Edit "}));
    EXPECT_TRUE(Shows(EditBox, {"┌───────────────┐", "│ Undo   Ctrl-Z │", "│ Redo   Ctrl-Y │",
                                "└───────────────┘"}));
    EXPECT_EQ(StatusHint(), Hint("Nothing to undo"));
    EXPECT_EQ(term.AttrAt(EditBox.x + 3, EditBox.y + 2), GradeEntry(3));
  });
  term.Key(kbEsc);
  term.Key(kbEsc);
  term.Key(kbTab);
  EnterScore("7");
  term.Key(kbAltE);
  term.Then([&] {
    EXPECT_EQ(StatusHint(), Hint("Undo: score of Abel, Ann on Test"));
    EXPECT_EQ(term.AttrAt(EditBox.x + 3, EditBox.y + 2), GradeEntry(3));
  });
  term.Key(kbDown);
  term.Then([&] {
    EXPECT_EQ(StatusHint(), Hint("Nothing to redo"));
    EXPECT_EQ(term.AttrAt(EditBox.x + 3, EditBox.y + 1), GradeEntry(2));
  });
  // A dimmed item cannot be chosen; the letter of the other one chooses it.
  term.Key(kbEnter);
  term.Type("u");
  term.Then([&] {
    EXPECT_EQ(NoteText(), "Undone: score of Abel, Ann on Test ");
    EXPECT_EQ(RecordBytes(ClassRec), Loaded);
  });
  term.Key(kbAltE);
  term.Key(kbDown);
  term.Then([&] {
    EXPECT_EQ(StatusHint(), Hint("Redo: score of Abel, Ann on Test"));
    EXPECT_EQ(term.AttrAt(EditBox.x + 3, EditBox.y + 1), GradeEntry(3));
  });
  Play();
}

TEST_F(UndoTest, CtrlZBringsADroppedStudentBackAndCtrlYDropsItAgain) {
  OpenBiology();
  term.Key(kbAltS);
  term.Type("d");
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Type("y");
  std::string dropped;
  term.Then([&] {
    ASSERT_EQ(ClassRec.NumStudents, 2);
    dropped = RecordBytes(ClassRec);
  });
  term.Key(kbCtrlZ);
  term.Then([&] {
    EXPECT_EQ(RecordBytes(ClassRec), Loaded);
    EXPECT_FALSE(ClassChanged);
    EXPECT_EQ(StudentLine(), "Brook, Ben            77%  C+ ");
    EXPECT_TRUE(Sheet().StudentPane().GetState(sfSelected));
    EXPECT_EQ(NoteText(), "Undone: drop of Brook, Ben         ");
  });
  term.Key(kbCtrlY);
  term.Then([&] {
    EXPECT_EQ(RecordBytes(ClassRec), dropped);
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(StudentLine(), "Cole, Cy               0%  F  ");
    EXPECT_EQ(NoteText(), "Redone: drop of Brook, Ben         ");
  });
  Play();
}

// Undo goes back to the term the change was made in, with the student and the assignment of
// the change highlighted and the assignment list in focus.
TEST_F(UndoTest, UndoShowsTheTermAndTheScoreOfTheChange) {
  OpenBiology();
  term.Key(kbCtrlPgUp);
  term.Key(kbDown);
  term.Key(kbTab);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Type("5");
  term.Key(kbEnter);
  term.Key(kbCtrlPgDn);
  term.Key(kbTab);
  term.Key(kbUp);
  term.Then([&] { ASSERT_TRUE(OnScreen(" Biology (2nd Quarter) ")); });
  term.Key(kbCtrlZ);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (1st Quarter) "));
    EXPECT_EQ(CurrentTerm, 1);
    EXPECT_EQ(Sheet().StudentPane().Focused(), 1);
    EXPECT_EQ(Sheet().ScorePane().Focused(), 1);
    EXPECT_TRUE(Sheet().ScorePane().GetState(sfSelected));
    EXPECT_TRUE(Shows({4, 8}, {"Quiz 2                  / 10       "}));
  });
  Play();
}

// Back at what the file holds, the class counts as unchanged: Alt-X ends the program at once,
// where a changed class would have it ask first (and Esc carry on).
struct TQuitCase {
  const char* What;
  std::vector<uint16_t> Keys;
  bool Asks;
};

void PrintTo(const TQuitCase& c, std::ostream* os) {
  *os << c.What;
}

class UndoToTheFile : public UndoTest, public testing::WithParamInterface<TQuitCase> {};

TEST_P(UndoToTheFile, LeavesNothingToAskAboutOnTheWayOut) {
  OpenBiology();
  term.Key(kbTab);
  EnterScore("3");
  for (uint16_t key : GetParam().Keys) term.Key(key);
  term.Key(kbAltX);
  term.Key(kbEsc);
  Play();
  // A question takes the Esc and the program waits for more; without one the Esc is left.
  EXPECT_EQ(term.Exhausted(), GetParam().Asks);
  EXPECT_EQ(term.Pending(), GetParam().Asks ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoToTheFile,
    testing::Values(TQuitCase{"AChange", {}, true}, TQuitCase{"AChangeUndone", {kbCtrlZ}, false},
                    TQuitCase{"UndoneAndRedone", {kbCtrlZ, kbCtrlY}, true},
                    TQuitCase{"UndoneRedoneAndUndone", {kbCtrlZ, kbCtrlY, kbCtrlZ}, false}),
    [](const auto& instance) { return std::string(instance.param.What); });

// In a dialog's input line Ctrl-Y empties the line, as it always has, and redoes nothing.
TEST_F(UndoTest, CtrlYInAnInputLineEmptiesTheLine) {
  OpenBiology();
  term.Key(kbTab);
  EnterScore("60");
  term.Key(kbCtrlZ);
  term.Key(kbEnter);
  term.Then([&] { ASSERT_TRUE(OnScreen("Score   91")) << ScreenPicture(term.Screen()); });
  term.Key(kbCtrlY);
  term.Then([&] {
    EXPECT_TRUE(OnScreen("Score            (100 possible)"));
    EXPECT_NE(app->History().RedoLabel(), nullptr);
  });
  term.Key(kbEsc);
  term.Then([&] { EXPECT_EQ(RecordBytes(ClassRec), Loaded); });
  Play();
}

// The note of an undo stays until the class changes again.
TEST_F(UndoTest, TheNoteGoesWithTheNextChange) {
  OpenBiology();
  term.Key(kbTab);
  EnterScore("60");
  term.Key(kbCtrlZ);
  term.Key(kbCtrlPgUp);
  term.Then([&] { EXPECT_EQ(NoteText().rfind("Undone: ", 0), 0u) << NoteText(); });
  EnterScore("6");
  term.Then([&] { EXPECT_EQ(NoteText(), std::string(35, ' ')); });
  Play();
}

TEST_F(UndoTest, TheMouseChoosesFromTheEditMenu) {
  OpenBiology();
  term.Key(kbTab);
  EnterScore("60");
  term.Click({EditTitle.x + 2, EditTitle.y});
  term.Then([&] { ASSERT_TRUE(Shows(EditBox, {"┌───────────────┐"})); });
  term.Click({EditBox.x + 3, EditBox.y + 1});
  term.Then([&] { EXPECT_EQ(RecordBytes(ClassRec), Loaded); });
  Play();
}

}  // namespace
