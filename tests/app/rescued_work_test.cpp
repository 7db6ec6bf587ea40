// Nothing lost, told plainly: the words after an error box, the offer to keep the changes of a
// save that failed in a .save file, and the work of a .save file offered back when its class is
// opened. The whole program on the headless terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/class_record.h"
#include "gradebook_fixture.h"
#include "platform/io_error_text.h"
#include "sheet/grade_sheet.h"
#include "support/file_faults.h"
#include "support/io_failure_cases.h"
#include "support/saved_variable.h"
#include "ui/keys.h"
#include "ui/view.h"

namespace {

// The row of the grade sheet's message line, and where its text begins: a text the line holds,
// and a longer one, which takes the row's free part.
constexpr int MessageRow = 3;
constexpr int MessageText = 41;
constexpr int NoteText = 36;

// Modified times of the class file and of its kept work: 2024-05-03 13:00 and 14:12 UTC.
constexpr time_t ClassWritten = 1714741200;
constexpr time_t WorkKept = ClassWritten + 72 * 60;

void SetModified(const std::string& path, time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class RescueTest : public GradebookTest {
 protected:
  void SetUp() override {
    GradebookTest::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    DisarmFileFaults();
    tzset();
  }

  // ALG.TY holds Algebra with one student and one quiz without a score.
  void WriteAlgebra() {
    WriteSmallClass("ALG.TY", "Algebra");
    original = RecordBytes(ClassRec);
    SetModified("ALG.TY", ClassWritten);
  }
  // Work kept of Algebra: the quiz scored 9, in `path`, kept at `when`.
  void WriteKeptWork(const std::string& path, time_t when = WorkKept) {
    ClassRec.Term(1).Score(1, 1) = 9;
    kept = RecordBytes(ClassRec);
    ClassRec.Term(1).Score(1, 1) = NoScore;
    WriteFile(path, kept);
    SetModified(path, when);
  }

  std::string Home() const { return elsewhere.Path + "/home"; }
  std::string StateFolder() const { return Home() + "/.local/state/tallyra"; }
  bool Exists(const std::string& path) const {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }
  // The message line's text from where it begins.
  std::string MessageLine(int from) const {
    return CellsText(term.Screen(), from, MessageRow, 79 - from);
  }

  // The question before the class opens, for work kept in `path`.
  void ExpectTheQuestion(const std::string& path) const {
    EXPECT_TRUE(OnScreen("Changes to Algebra were kept on 2024-05-03 at 14:12 in"))
        << ScreenPicture(term.Screen());
    EXPECT_TRUE(OnScreen(path));
    EXPECT_TRUE(OnScreen("Open them instead of ALG.TY?"));
  }

  TSavedVariable savedZone{"TZ"};
  std::string original;
  std::string kept;
};

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Whatever failed, the words of the failure stand in the grade sheet's message line once the
// box has closed, in its own place when they fit and on the row's free part when longer; while
// no class is open they stand at the same place on the desktop.
TEST_F(RescueTest, TheWordsOfEveryFailureStandWhereTheMessageLineIs) {
  WriteAlgebra();
  const std::vector<TIOFailureCase> cases = IOFailureCases();
  auto expectWords = [&](const std::string& words) {
    const bool fits = words.size() < 36;
    const int from = fits ? MessageText : NoteText;
    const int width = fits ? 35 : 43;
    EXPECT_EQ(CellsText(term.Screen(), from, MessageRow, width), Padded(words, width))
        << ScreenPicture(term.Screen());
    // Nothing of a wider note before stays beside a shorter one.
    const std::string before = app->GradeSheet() != nullptr ? "     " : "░░░░░";
    if (fits) {
      EXPECT_EQ(CellsText(term.Screen(), NoteText - 1, MessageRow, 5), before);
    }
  };
  term.Key(kbEnter);
  term.Then([&] {
    for (const TIOFailureCase& c : cases) {
      app->TellIOFailure(c.Failure);
      expectWords(c.Screen);
    }
  });
  term.Key(kbEnter);
  term.Then([&] {
    ASSERT_NE(app->GradeSheet(), nullptr);
    for (const TIOFailureCase& c : cases) {
      app->TellIOFailure(c.Failure);
      expectWords(c.Screen);
    }
    app->SetSheetMessage("Saving Algebra");
    EXPECT_EQ(MessageLine(NoteText), "     Saving Algebra" + std::string(24, ' '));
  });
  Play();
}

// A text file renamed to a class file: the box as always, then the file and why.
TEST_F(RescueTest, AFailedOpenNamesTheFileAndWhyOnceTheBoxCloses) {
  WriteFile("NOTES.TY", std::string(312, 'x'));
  WriteAlgebra();
  term.Key(kbEnter);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen("Error 100 - Disk read error"));
    EXPECT_FALSE(OnScreen("312 bytes"));
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(MessageLine(NoteText), Padded("NOTES.TY: not a class file (312 bytes)", 43))
        << ScreenPicture(term.Screen());
    EXPECT_FALSE(ClassOpen);
  });
  // The next class that opens has its own sheet, and the words are gone.
  term.Key(kbF3);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
    EXPECT_FALSE(OnScreen("NOTES.TY"));
  });
  Play();
}

// A class folder that takes no file: the box, the folder and the system's reason, then the
// offer, which keeps the changes where a file can go, and says where; the class stays changed.
TEST_F(RescueTest, AFailedSaveOffersToKeepTheChangesAndSaysWhere) {
  WriteAlgebra();
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Key(kbTab);
  term.Key(kbEnter);
  term.Type("9");
  term.Key(kbEnter);
  // The save's new file, and then the kept one in the class folder, may not be made.
  term.Then([&] { ArmFileFault(TFileStep::Open, EACCES, 2); });
  term.Key(kbF2);
  term.Then([&] { EXPECT_TRUE(OnScreen("MS/DOS Error 5")); });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(MessageLine(NoteText), Padded("Permission denied: " + dir.Path, 43));
    // 46 x 10, centred; Yes, the default, writes a new file and nothing else.
    const TPoint at{17, 7};
    EXPECT_TRUE(Shows({at.x + 2, at.y + 2}, {"       Algebra could not be saved.        ",
                                             "  Keep the changes in a .save file now?   "}));
    EXPECT_TRUE(Shows({at.x + 11, at.y + 6}, {"   Yes   ▄"}));
    EXPECT_TRUE(Shows({at.x + 25, at.y + 6}, {"   No    "}));
    EXPECT_EQ(StatusHint().substr(0, 43), "Press Y to keep the changes in a .save file");
  });
  term.Key(kbEnter);
  const std::string keptIn = Home() + "/.local/state/tallyra/ALG.TY.save";
  term.Then([&] {
    EXPECT_TRUE(OnScreen("The changes of Algebra are kept in")) << ScreenPicture(term.Screen());
    EXPECT_TRUE(OnScreen(keptIn));
    EXPECT_EQ(StatusHint().substr(0, 20), "Press ENTER to go on");
    EXPECT_EQ(ReadFile(keptIn), RecordBytes(ClassRec));
    EXPECT_EQ(ModeOf(keptIn), 0600u);
    EXPECT_EQ(ModeOf(StateFolder()), 0700u);
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(ClassOpen);
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ReadFile("ALG.TY"), original);
    EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
  });
  // Leaving asks as always; its Yes that fails again stops, after the same offer.
  term.Then([&] { ArmFileFault(TFileStep::Open, EACCES, 1); });
  term.Key(kbAltX);
  term.Type("y");
  term.Then([&] { EXPECT_TRUE(OnScreen("MS/DOS Error 5")); });
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen("Keep the changes in a .save file now?")); });
  term.Type("n");
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
    EXPECT_FALSE(OnScreen("Keep the changes"));
    EXPECT_TRUE(ClassChanged);
  });
  // Once the folder takes files again, the save puts the work in the class file and the kept
  // file goes.
  term.Key(kbF2);
  term.Then([&] {
    EXPECT_FALSE(ClassChanged);
    EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
    EXPECT_FALSE(Exists(keptIn));
  });
  Play();
}

TEST_F(RescueTest, NoToTheOfferKeepsNothing) {
  WriteAlgebra();
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Key(kbAltC);
  term.Type("c");
  term.Type("II");
  term.Key(kbEnter);
  term.Then([&] { ArmFileFault(TFileStep::Write, ENOSPC, 1); });
  term.Key(kbF2);
  term.Key(kbEnter);
  term.Then(
      [&] { EXPECT_EQ(MessageLine(MessageText), Padded("No space left on device: ALG.TY", 38)); });
  term.Type("n");
  term.Then([&] {
    EXPECT_TRUE(ClassChanged);
    EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
    EXPECT_FALSE(Exists(StateFolder()));
  });
  Play();
}

struct TChoice {
  const char* Name;
  uint16_t Key;
  char Letter;  // pressed instead of the key when not 0
  bool OpensKept;
  bool KeepsTheFile;
  bool Opens;
};

void PrintTo(const TChoice& c, std::ostream* os) {
  *os << c.Name;
}

class RescueChoiceTest : public RescueTest, public testing::WithParamInterface<TChoice> {};

// Work kept after the class file was written is offered before the class opens: Yes opens it
// in the class's place, changed, and its file goes once a save has put it in the class file; No
// opens the class file and leaves the work; Remove removes
// it and opens the class file; Esc opens nothing.
TEST_P(RescueChoiceTest, TheKeptWorkIsOfferedBeforeTheClassOpens) {
  const TChoice& c = GetParam();
  WriteAlgebra();
  WriteKeptWork("ALG.TY.save");
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_FALSE(ClassOpen);
    ExpectTheQuestion(dir.Path + "/ALG.TY.save");
    // 62 x 10, centred, Yes the default, with the status line's hint.
    const TPoint at{9, 7};
    EXPECT_TRUE(Shows({at.x + 14, at.y + 6}, {"   Yes   ▄"})) << ScreenPicture(term.Screen());
    EXPECT_TRUE(Shows({at.x + 26, at.y + 6}, {"   No    "}));
    EXPECT_TRUE(Shows({at.x + 38, at.y + 6}, {" Remove  "}));
    EXPECT_EQ(StatusHint().substr(0, 42), "Y opens the kept changes, N the class file");
  });
  if (c.Letter != 0) {
    term.Type(std::string(1, c.Letter));
  } else {
    term.Key(c.Key);
  }
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Open them instead"));
    EXPECT_EQ(ClassOpen, c.Opens);
    EXPECT_EQ(Exists("ALG.TY.save"), c.KeepsTheFile);
    EXPECT_EQ(ReadFile("ALG.TY"), original);
    if (!c.Opens) return;
    EXPECT_EQ(ClassFileName, dir.Path + "/ALG.TY");
    EXPECT_EQ(ClassRec.Term(1).Score(1, 1), c.OpensKept ? 9 : NoScore);
    EXPECT_EQ(ClassChanged, c.OpensKept);
  });
  if (c.OpensKept) {
    // Its save goes to the class's own file, and then the kept work has no more to keep.
    term.Key(kbF2);
    term.Then([&] {
      EXPECT_FALSE(ClassChanged);
      EXPECT_EQ(ReadFile("ALG.TY"), kept);
      EXPECT_EQ(ListDir(), std::vector<std::string>{"ALG.TY"});
    });
  }
  Play();
}

INSTANTIATE_TEST_SUITE_P(EachChoice, RescueChoiceTest,
                         testing::Values(TChoice{"Yes", kbEnter, 0, true, true, true},
                                         TChoice{"No", 0, 'n', false, true, true},
                                         TChoice{"Remove", 0, 'r', false, false, true},
                                         TChoice{"Esc", kbEsc, 0, false, true, false}),
                         [](const testing::TestParamInfo<TChoice>& run) {
                           return std::string(run.param.Name);
                         });

// The kept work opened in the class's place saves with the two-writer question as always.
TEST_F(RescueTest, TheKeptWorkSavesOverAnotherProgramsWorkOnlyWhenAsked) {
  WriteAlgebra();
  std::filesystem::create_directories(StateFolder());
  WriteKeptWork(StateFolder() + "/ALG.TY.save");
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Then([&] { ExpectTheQuestion(StateFolder() + "/ALG.TY.save"); });
  term.Key(kbEnter);
  term.Then([&] { WriteFile("ALG.TY", "another program's class"); });
  term.Key(kbF2);
  term.Then([&] { EXPECT_TRUE(OnScreen("ALG.TY was changed by another program.")); });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(ReadFile("ALG.TY"), "another program's class");
    EXPECT_TRUE(ClassChanged);
    EXPECT_TRUE(Exists(StateFolder() + "/ALG.TY.save"));
  });
  term.Key(kbF2);
  term.Type("y");
  term.Then([&] {
    EXPECT_EQ(ReadFile("ALG.TY"), kept);
    EXPECT_FALSE(Exists(StateFolder() + "/ALG.TY.save"));
  });
  Play();
}

// Work kept before the class file was last written is in it already: nothing is asked.
TEST_F(RescueTest, WorkKeptBeforeTheLastSaveIsNotOffered) {
  WriteAlgebra();
  WriteKeptWork("ALG.TY.save", ClassWritten - 60);
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
    EXPECT_FALSE(ClassChanged);
    EXPECT_TRUE(Exists("ALG.TY.save"));
  });
  Play();
}

// A .save file that holds no class is said plainly and left alone; the class file opens.
TEST_F(RescueTest, ADamagedSaveFileIsSaidPlainlyAndLeftAlone) {
  WriteAlgebra();
  WriteFile("ALG.TY.save", std::string(312, 'x'));
  SetModified("ALG.TY.save", WorkKept);
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen("The kept changes in")) << ScreenPicture(term.Screen());
    EXPECT_TRUE(OnScreen(dir.Path + "/ALG.TY.save"));
    EXPECT_TRUE(OnScreen("cannot be opened: not a class file (312 bytes)"));
    EXPECT_TRUE(OnScreen("The file is left as it is."));
    EXPECT_EQ(StatusHint().substr(0, 34), "Press ENTER to open the class file");
    EXPECT_FALSE(ClassOpen);
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
    EXPECT_EQ(ReadFile("ALG.TY.save"), std::string(312, 'x'));
  });
  Play();
}

}  // namespace
