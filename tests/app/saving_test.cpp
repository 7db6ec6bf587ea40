// Saving through the program: F2 and the Filename dialog, the question before another file is
// replaced, and the warning before unsaved changes would be lost.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "data/class_record.h"
#include "gradebook_fixture.h"
#include "sheet/grade_sheet.h"
#include "support/file_fault_cases.h"
#include "support/file_faults.h"
#include "support/file_size_limit.h"
#include "ui/keys.h"

namespace {

using SavingTest = GradebookTest;

// The warning: 50 x 10, centred on the desktop.
constexpr TPoint Warning{15, 7};

class OpenedClassTest : public GradebookTest {
 protected:
  // ALG.TY holds Algebra with one student and one quiz; the script opens it.
  void SetUp() override {
    GradebookTest::SetUp();
    WriteSmallClass("ALG.TY", "Algebra");
    original = RecordBytes(ClassRec);
    term.Key(kbEnter);
    term.Key(kbEnter);
  }

  // Renames the class in the Class dialog, which leaves it changed.
  void Rename(const std::string& name) {
    term.Key(kbAltC);
    term.Type("c");
    term.Type(name);
    term.Key(kbEnter);
  }

  std::string original;
};

TEST_F(OpenedClassTest, AltXWithoutChangesEndsAtOnce) {
  term.Key(kbAltX);
  term.Type("z");
  Play();
  // The program ended before it took the key that follows.
  EXPECT_EQ(term.Pending(), 1u);
  EXPECT_EQ(ReadFile("ALG.TY"), original);
}

TEST_F(SavingTest, AltXWithNoClassOpenEndsAtOnce) {
  term.Key(kbEnter);
  term.Key(kbEsc);
  term.Key(kbAltX);
  Play();
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(OpenedClassTest, TheWarningNamesTheClassAndCancelKeepsEverything) {
  Rename("Algebra II");
  term.Key(kbAltX);
  term.Then([&] {
    EXPECT_TRUE(Shows(Warning, {"╔═[■]═══════════════ Warning! ═══════════════════╗"}));
    EXPECT_TRUE(
        Shows({Warning.x + 2, Warning.y + 2}, {"        Algebra II has been changed!!         ",
                                               "  Do you want to save it before continuing?   "}));
    EXPECT_TRUE(Shows({Warning.x + 5, Warning.y + 6}, {"   Yes   ▄", " ▀▀▀▀▀▀▀▀▀"}));
    EXPECT_TRUE(Shows({Warning.x + 20, Warning.y + 6}, {"   No    "}));
    EXPECT_TRUE(Shows({Warning.x + 35, Warning.y + 6}, {" Cancel  "}));
    EXPECT_EQ(StatusHint().substr(0, 33), "Press Y to save, or ESC to cancel");
  });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Warning!"));
    EXPECT_TRUE(OnScreen(" Algebra II (1st Quarter) "));
    EXPECT_TRUE(ClassChanged);
  });
  // No lets the changes go.
  term.Key(kbAltX);
  term.Type("n");
  Play();
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(ReadFile("ALG.TY"), original);
}

TEST_F(OpenedClassTest, YesSavesAndEnds) {
  Rename("Algebra II");
  term.Key(kbAltX);
  term.Key(kbEnter);
  Play();
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
  EXPECT_EQ(ClassRec.ClassName.Str(), "Algebra II");
  EXPECT_FALSE(ClassChanged);
}

TEST_F(OpenedClassTest, AFailedSaveKeepsTheClassAndItsChangesAndAsksAgain) {
  Rename("Algebra II");
  term.Then([&] { chmod("ALG.TY", 0444); });
  term.Key(kbAltX);
  term.Type("y");
  term.Then([&] { EXPECT_TRUE(OnScreen("MS/DOS Error 5")); });
  term.Key(kbEnter);
  // No to keeping the changes in a .save file.
  term.Type("n");
  term.Then([&] {
    // The program goes on with the class and its changes; the old file is as it was.
    EXPECT_FALSE(OnScreen("Warning!"));
    EXPECT_TRUE(OnScreen(" Algebra II (1st Quarter) "));
    EXPECT_FALSE(OnScreen("Saving"));
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ReadFile("ALG.TY"), original);
  });
  term.Key(kbAltX);
  term.Then([&] { EXPECT_TRUE(OnScreen("Warning!")); });
  term.Type("n");
  Play();
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
}

// The program runs in a child whose files cannot grow past 1000 bytes, as on a full disk; the
// child reports what it saw as bits, since the fork keeps gtest's checks out of its reach.
TEST_F(OpenedClassTest, AFullDiskShowsItsErrorKeepsTheChangesAndTheOldFile) {
  const int faults = RunWithFileSizeLimit(1000, [&] {
    int seen = 0;
    Rename("Algebra II");
    term.Key(kbF2);
    term.Then([&] { seen |= OnScreen("MS/DOS Error 101") ? 0 : 1; });
    term.Key(kbEnter);
    term.Type("n");
    term.Then([&] {
      seen |= OnScreen(" Algebra II (1st Quarter) ") && !OnScreen("Saving") ? 0 : 2;
      seen |= ClassChanged ? 0 : 4;
    });
    term.Key(kbAltX);
    term.Then([&] { seen |= OnScreen("Warning!") ? 0 : 8; });
    term.Type("n");
    app->StartUp();
    app->Run();
    return seen | (term.Pending() == 0 && !term.Exhausted() ? 0 : 16);
  });
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(ReadFile("ALG.TY"), original);
  EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
}

// Another program writes the class file while the class is open: the save asks before it writes
// over that work, No keeps both, and Yes writes.
TEST_F(OpenedClassTest, ASaveOverAnotherProgramsWorkAsksAndNoWritesNothing) {
  Rename("Algebra II");
  term.Then([&] { WriteFile("ALG.TY", "another program's class"); });
  term.Key(kbF2);
  term.Then([&] {
    // 46 x 10, centred: the name and the question, No the default.
    const TPoint at{17, 7};
    EXPECT_TRUE(Shows({at.x + 2, at.y + 2}, {"  ALG.TY was changed by another program.  ",
                                             "               Replace it?                "}));
    EXPECT_TRUE(Shows({at.x + 11, at.y + 6}, {"   Yes   ▄"}));
    EXPECT_TRUE(Shows({at.x + 25, at.y + 6}, {"   No    "}));
    EXPECT_EQ(StatusHint().substr(0, 37), "Press Y to replace it, or N to cancel");
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Replace it?"));
    EXPECT_FALSE(OnScreen("Saving"));
    EXPECT_EQ(ReadFile("ALG.TY"), "another program's class");
    EXPECT_TRUE(ClassChanged);
  });
  term.Key(kbF2);
  term.Then([&] { EXPECT_TRUE(OnScreen("ALG.TY was changed by another program.")); });
  term.Type("y");
  term.Then([&] {
    EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

// What the error box says for each code a save can fail with.
std::string MessageOf(int code) {
  switch (code) {
    case ioDiskWriteError:
      return "MS/DOS Error 101";
    case ioWriteFault:
      return "Error 29 - Printer is off-line";
    case ioWriteProtected:
      return "Error 19 - Disk is write-protected";
    default:
      return "code " + std::to_string(code);
  }
}

class SaveFaultTest : public OpenedClassTest, public testing::WithParamInterface<TFaultCase> {
 protected:
  void TearDown() override { DisarmFileFaults(); }
};

// Whatever step of the save fails, and however, the teacher reads why, the old file stays byte
// for byte as it was with nothing beside it, and the class keeps its changes.
TEST_P(SaveFaultTest, ShowsTheFaultAndKeepsTheOldFileAndTheChanges) {
  Rename("Algebra II");
  term.Then([&] { ArmFileFault(GetParam().Step, GetParam().Error); });
  term.Key(kbF2);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(MessageOf(GetParam().Code)));
    EXPECT_FALSE(OnScreen("Saving"));
    EXPECT_EQ(ReadFile("ALG.TY"), original);
    EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
  });
  term.Key(kbEnter);
  term.Type("n");
  term.Then([&] {
    EXPECT_FALSE(OnScreen(MessageOf(GetParam().Code)));
    EXPECT_TRUE(OnScreen(" Algebra II (1st Quarter) "));
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ClassRec.ClassName.Str(), "Algebra II");
  });
  // The fault was once: the next save writes the class.
  term.Key(kbF2);
  term.Then([&] {
    EXPECT_FALSE(ClassChanged);
    EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
    EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
  });
  Play();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFaultTest, testing::ValuesIn(WritingFaults(true)),
                         [](const auto& instance) { return FaultName(instance.param); });

TEST_F(OpenedClassTest, MakingOrOpeningAnotherClassAsksFirstAndCancelKeepsTheOldOne) {
  Rename("Algebra II");
  // New from the Open Class dialog: the warning comes once the dialog has closed.
  term.Key(kbF3);
  term.Type("n");
  term.Then([&] {
    EXPECT_TRUE(OnScreen("Warning!"));
    EXPECT_FALSE(OnScreen("Open Class"));
  });
  term.Key(kbEsc);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Algebra II (1st Quarter) ")); });
  // Make class asks before it starts.
  term.Key(kbAltC);
  term.Type("m");
  term.Then([&] { EXPECT_TRUE(OnScreen("Warning!")); });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra II (1st Quarter) "));
    EXPECT_TRUE(ClassChanged);
  });
  Play();
}

// A new class of two students, made through its dialogs from the Open Class dialog.
void MakeNewClass(THeadlessTerminal& term) {
  term.Key(kbEnter);  // the sign-on box
  term.Type("n");     // New in the Open Class dialog
  term.Type("Period 3");
  term.Key(kbEnter);  // the Class dialog
  term.Key(kbEnter);  // the Categories dialog
  term.Type("adams");
  term.Key(kbEnter);
  term.Type("Baker");
  term.Key(kbEnter);
  term.Key(kbEnter);  // an empty name ends the roster
}

TEST_F(SavingTest, F2AsksANewClassForItsFileNameOnceThenSavesSilently) {
  MakeNewClass(term);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Period 3 (1st Quarter) "));
    // Sorted by bytes: upper case before lower case.
    EXPECT_TRUE(OnScreen("Baker"));
    EXPECT_FALSE(OnScreen("adams"));
    EXPECT_TRUE(ClassChanged);
  });
  term.Key(kbF2);
  term.Then([&] {
    // 40 x 13, centred.
    const TPoint at{20, 6};
    EXPECT_TRUE(Shows(at, {"╔═[■]══════════ Filename ══════════════╗"}));
    EXPECT_TRUE(Shows({at.x + 5, at.y + 2},
                      {"        Save Period 3         ", " under what MS/DOS filename?  "}));
    EXPECT_TRUE(Shows({at.x + 6, at.y + 5}, {"Filename"}));
    EXPECT_TRUE(Shows({at.x + 15, at.y + 9}, {"   OK    "}));
    EXPECT_EQ(StatusHint().substr(0, 24), "Enter an MS/DOS filename");
  });
  term.Type("period3");
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Filename"));
    EXPECT_FALSE(ClassChanged);
    EXPECT_EQ(ClassFileName, dir.Path + "/PERIOD3.TY");
    EXPECT_EQ(ReadFile("PERIOD3.TY"), RecordBytes(ClassRec));
    EXPECT_EQ(ClassRec.NumStudents, 2);
    EXPECT_EQ(ClassRec.StudentName(1).Str(), "Baker");
    unlink("PERIOD3.TY");
  });
  term.Key(kbF2);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Filename"));
    EXPECT_EQ(ReadFile("PERIOD3.TY"), RecordBytes(ClassRec));
  });
  Play();
}

TEST_F(SavingTest, ANewClassReplacesAnotherClassOnlyWhenTheTeacherSaysSo) {
  WriteFile("PERIOD3.TY", "another class");
  MakeNewClass(term);
  term.Key(kbF2);
  term.Type("period3");
  term.Key(kbEnter);
  term.Then([&] {
    // 40 x 10, centred: the name and the question, No the default.
    const TPoint at{20, 7};
    EXPECT_TRUE(Shows({at.x + 2, at.y + 2}, {"     PERIOD3.TY already exists.     ",
                                             "            Replace it?             "}));
    EXPECT_TRUE(Shows({at.x + 8, at.y + 6}, {"   Yes   ▄"}));
    EXPECT_TRUE(Shows({at.x + 22, at.y + 6}, {"   No    "}));
    EXPECT_EQ(StatusHint().substr(0, 37), "Press Y to replace it, or N to cancel");
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(ReadFile("PERIOD3.TY"), "another class");
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ClassFileName, "");
  });
  // The next save asks for the name again.
  term.Key(kbF2);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Filename ")); });
  term.Type("period3");
  term.Key(kbEnter);
  term.Type("y");
  term.Then([&] {
    EXPECT_EQ(ReadFile("PERIOD3.TY"), RecordBytes(ClassRec));
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

}  // namespace
