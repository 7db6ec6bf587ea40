// A teacher's sessions with the built program in a real terminal (a tmux pane of 80 x 25):
// opening a class, moving through it, entering a score, printing, saving and leaving; making a
// class with its dialogs and saving it; names typed with letters the DOS code page lacks; a save
// that fails.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/class_record.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_test.h"
#include "pane_session.h"
#include "support/scratch_dir.h"
#include "support/shell_command.h"

namespace {

constexpr const char* ColourTerminal = "TERM=tmux-256color";

// Biology: three students, two quizzes in the first quarter and a test in the second.
std::string BiologyClass(TClassRecord& record) {
  TClassBuilder b(record, "Biology");
  const int16_t abel = b.Student("Abel, Ann");
  const int16_t brook = b.Student("Brook, Ben");
  b.Student("Cole, Cy");
  const int16_t quiz1 = b.Assignment(1, "Quiz 1", 10, 1);
  b.Assignment(1, "Quiz 2", 10, 1);
  const int16_t test = b.Assignment(2, "Test", 100, 1);
  b.Score(1, abel, quiz1, 9).Score(1, brook, quiz1, 8).Score(2, abel, test, 91);
  return RecordBytes(record);
}

class TeacherSession : public ClassTest, public TPaneSession {
 protected:
  void Start(const std::string& environment,
             const std::function<void(const std::string&)>& prepare) {
    pane = std::make_unique<TTmuxPane>(80, 25, TALLYRA_PROGRAM, "", environment, prepare);
    ASSERT_EQ(pane->Problem(), "");
    ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
  }

  void Type(const std::string& text, const std::string& shown) {
    pane->SendBytes(text);
    ASSERT_TRUE(pane->WaitFor(shown, screen))
        << "after typing " << text << ", no \"" << shown << "\" on the pane:\n"
        << screen;
  }

  std::string File(const std::string& name) const { return ReadFile(pane->Folder() + "/" + name); }
};

// A class named on the command line opens at once after the sign-on box.
TEST_F(TeacherSession, AClassNamedOnTheCommandLineOpensAfterTheSignOnBox) {
  const std::string biology = BiologyClass(ClassRec);
  pane = std::make_unique<TTmuxPane>(
      80, 25, TALLYRA_PROGRAM, "BIO.TY", ColourTerminal,
      [&](const std::string& dir) { WriteFile(dir + "/BIO.TY", biology); });
  ASSERT_EQ(pane->Problem(), "");
  ASSERT_TRUE(pane->WaitFor("Version 1.1", screen)) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology (2nd Quarter)"));
  EXPECT_EQ(screen.find("Open Class"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

TEST_F(TeacherSession, OpensMovesScoresPrintsSavesAndLeaves) {
  const std::string original = BiologyClass(ClassRec);
  std::string printed;
  Start(std::string(ColourTerminal) + " TALLYRA_PRINTER=../printed", [&](const std::string& dir) {
    WriteFile(dir + "/BIO.TY", original);
    WriteFile(dir + "/ALG.TY", original);
    printed = dir + "/../printed";
  });
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("Down Enter", "Biology (2nd Quarter)"));
  ASSERT_NO_FATAL_FAILURE(Press("C-PPage", "Biology (1st Quarter)"));
  ASSERT_NO_FATAL_FAILURE(Press("Down", "Brook, Ben            40%  F"));
  ASSERT_NO_FATAL_FAILURE(Press("Tab Down Enter", "Student Score"));
  EXPECT_NE(screen.find("Student:    Brook, Ben"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Assignment: Quiz 2"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Type("7", "7"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Quiz 2                 7/ 10   70%"));
  EXPECT_NE(screen.find("Brook, Ben            75%  C "), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("C-NPage", "Biology (2nd Quarter)"));
  pane->SendKeys("M-r t");
  ASSERT_TRUE(Eventually([&] { return ReadFile(printed).find('\f') != std::string::npos; }));
  pane->SendKeys("F2");
  ClassRec.Term(1).Score(2, 2) = 7;
  const std::string expected = RecordBytes(ClassRec);
  ASSERT_TRUE(Eventually([&] { return File("BIO.TY") == expected; }));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
  // One score changed, every other byte as it was; the other class untouched.
  EXPECT_EQ(File("ALG.TY"), original);
  EXPECT_EQ(ReadFile(printed), ShellOutput(std::string(TALLYRA_REPORT_PROGRAM) + " --term 2 term " +
                                           pane->Folder() + "/BIO.TY"));
}

TEST_F(TeacherSession, MakesAClassOfThreeStudentsAndSavesItUnderANameAskedOnce) {
  Start(ColourTerminal, nullptr);
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  // An empty folder: Enter means New.
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Class name"));
  ASSERT_NO_FATAL_FAILURE(Type("Period 3", "Period 3"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Categories"));
  ASSERT_NO_FATAL_FAILURE(Type("Tests", "Tests"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Student name"));
  for (const char* name : {"Cole, Cy", "Abel, Ann", "Brook, Ben"}) {
    ASSERT_NO_FATAL_FAILURE(Type(name, name));
    pane->SendKeys("Enter");
    ASSERT_TRUE(pane->WaitUntil(
        [&](const std::string& s) {
          return s.find("Student name") != std::string::npos && s.find(name) == std::string::npos;
        },
        screen))
        << screen;
  }
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Period 3 (1st Quarter)"));
  EXPECT_NE(screen.find("Abel, Ann"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("F2", "under what MS/DOS filename?"));
  ASSERT_NO_FATAL_FAILURE(Type("period3", "period3"));
  pane->SendKeys("Enter");
  ASSERT_TRUE(Eventually([&] { return File("PERIOD3.TY").size() == ClassRecordSize; }));

  // The saved class reads back field for field as entered.
  const std::string saved = File("PERIOD3.TY");
  std::memcpy(&ClassRec, saved.data(), ClassRecordSize);
  EXPECT_EQ(ClassRec.ClassName.Str(), "Period 3");
  EXPECT_EQ(ClassRec.TermsPerYear, 4);
  EXPECT_EQ(ClassRec.GradingMethod, gmTotalPoints);
  EXPECT_EQ(ClassRec.Category(1).Name.Str(), "Tests");
  ASSERT_EQ(ClassRec.NumStudents, 3);
  EXPECT_EQ(ClassRec.StudentName(1).Str(), "Abel, Ann");
  EXPECT_EQ(ClassRec.StudentName(2).Str(), "Brook, Ben");
  EXPECT_EQ(ClassRec.StudentName(3).Str(), "Cole, Cy");

  // The second save goes to the same file without a question.
  ASSERT_EQ(unlink((pane->Folder() + "/PERIOD3.TY").c_str()), 0);
  pane->SendKeys("F2");
  ASSERT_TRUE(Eventually([&] { return File("PERIOD3.TY") == saved; }));
  screen = pane->Text();
  EXPECT_EQ(screen.find("filename"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

// Names typed in UTF-8 with letters the DOS code page lacks are saved with their nearest letters,
// without the blanks around them, in their alphabetical places; the status line says so.
TEST_F(TeacherSession, NamesWithLettersTheCodePageLacksAreSavedFoldedInTheirPlaces) {
  TClassBuilder b(ClassRec, "Biology");
  b.Student("Nash, Ed");
  b.Student("Ortiz, Ana");
  const std::string biology = RecordBytes(ClassRec);
  Start(ColourTerminal, [&](const std::string& dir) { WriteFile(dir + "/BIO.TY", biology); });
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology ("));
  ASSERT_NO_FATAL_FAILURE(Press("M-s a", "Student name"));
  ASSERT_NO_FATAL_FAILURE(Type("Wi\xc5\x9bniewski, \xc5\x81ukasz", "Wisniewski, Lukasz"));
  EXPECT_NE(screen.find("\u2502 Folded to the DOS code page: s, L"), std::string::npos) << screen;
  pane->SendKeys("Enter");
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) { return s.find("Student name") == std::string::npos; }, screen))
      << screen;
  ASSERT_NO_FATAL_FAILURE(Press("M-s a", "Student name"));
  ASSERT_NO_FATAL_FAILURE(Type("  \xc3\x93 Briain, Se\xc3\xa1n  ", "O Briain, Se\xc3\xa1n"));
  EXPECT_NE(screen.find("\u2502 Folded to the DOS code page: O"), std::string::npos) << screen;
  pane->SendKeys("Enter");
  ASSERT_TRUE(pane->WaitUntil(
      [](const std::string& s) { return s.find("Student name") == std::string::npos; }, screen))
      << screen;
  EXPECT_NE(screen.find("\u2502 Press TAB to move into assignment list"), std::string::npos)
      << screen;
  pane->SendKeys("F2");
  ASSERT_TRUE(Eventually([&] { return File("BIO.TY") != biology; }));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
  const std::string saved = File("BIO.TY");
  ASSERT_EQ(saved.size(), ClassRecordSize);
  std::memcpy(&ClassRec, saved.data(), ClassRecordSize);
  ASSERT_EQ(ClassRec.NumStudents, 4);
  EXPECT_EQ(ClassRec.StudentName(1).Str(), "Nash, Ed");
  EXPECT_EQ(ClassRec.StudentName(2).Str(), "O Briain, Se\xA0n");
  EXPECT_EQ(ClassRec.StudentName(3).Str(), "Ortiz, Ana");
  EXPECT_EQ(ClassRec.StudentName(4).Str(), "Wisniewski, Lukasz");
}

TEST_F(TeacherSession, F1ShowsTheHelpOfWhereItIsPressedAndEscGoesBack) {
  Start(ColourTerminal, nullptr);
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("F1", "The list shows the classes"));
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Press O to open, or N for a new class"));
  EXPECT_EQ(screen.find("The list shows the classes"), std::string::npos) << screen;
  ASSERT_NO_FATAL_FAILURE(Press("Escape", "Tallyra -- Version 1.1"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

// Terminals that keep F1 and F10 for their own menus: Alt with the digit, or Esc and then the
// digit, stands in for the F-key on the grade sheet, where Esc alone does nothing.
TEST_F(TeacherSession, AltOrEscWithADigitStandsInForF1AndF10) {
  Start(ColourTerminal,
        [&](const std::string& dir) { WriteFile(dir + "/BIO.TY", BiologyClass(ClassRec)); });
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology (2nd Quarter)"));
  const std::string help = "The top line of the grade sheet shows one";
  const std::string menu = "Open, save, and edit classes";
  const std::string sheet = "Press TAB to move into assignment list";
  for (const char* escape : {"M-", "Escape "}) {
    SCOPED_TRACE(escape);
    const auto withDigit = [&](const char* digit) {
      if (std::string(escape) == "M-") {
        pane->SendKeys(std::string("M-") + digit);
      } else {
        // A moment apart, so that the terminal sends a lone Esc first.
        pane->SendKeys("Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pane->SendKeys(digit);
      }
    };
    withDigit("1");
    ASSERT_TRUE(pane->WaitFor(help, screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press("Escape", sheet));
    withDigit("0");
    ASSERT_TRUE(pane->WaitFor(menu, screen)) << screen;
    ASSERT_NO_FATAL_FAILURE(Press("Escape", sheet));
  }
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "tallyra ended: status 0, tty restored"));
}

TEST_F(TeacherSession, AFailedSaveKeepsTheClassAndAsksAgainOnTheWayOut) {
  const std::string original = BiologyClass(ClassRec);
  Start(ColourTerminal, [&](const std::string& dir) { WriteFile(dir + "/BIO.TY", original); });
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Open Class"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Biology (2nd Quarter)"));
  ASSERT_NO_FATAL_FAILURE(Press("Tab Enter", "Student Score"));
  ASSERT_NO_FATAL_FAILURE(Type("88", "88"));
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Test                  88/100   88%"));
  ASSERT_EQ(chmod((pane->Folder() + "/BIO.TY").c_str(), 0444), 0);
  ASSERT_NO_FATAL_FAILURE(Press("F2", "MS/DOS Error 5"));
  // After the box, the offer to keep the changes in a .save file; No keeps nothing.
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Keep the changes in a .save file now?"));
  ASSERT_NO_FATAL_FAILURE(Press("n", "Test                  88/100   88%"));
  EXPECT_EQ(screen.find("MS/DOS Error"), std::string::npos) << screen;
  EXPECT_EQ(File("BIO.TY"), original);
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "Biology has been changed!!"));
  ASSERT_NO_FATAL_FAILURE(Press("y", "MS/DOS Error 5"));
  // The save failed, so the program stays with the class, after the same offer.
  ASSERT_NO_FATAL_FAILURE(Press("Enter", "Keep the changes in a .save file now?"));
  ASSERT_NO_FATAL_FAILURE(Press("n", "Test                  88/100   88%"));
  ASSERT_NO_FATAL_FAILURE(Press("M-x", "Biology has been changed!!"));
  ASSERT_NO_FATAL_FAILURE(Press("n", "tallyra ended: status 0, tty restored"));
  EXPECT_EQ(File("BIO.TY"), original);
}

}  // namespace
