// Opening, making and saving classes through the program, as a teacher does it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "data/class_record.h"
#include "fixtures/class_builder.h"
#include "gradebook_fixture.h"
#include "sheet/grade_sheet.h"
#include "support/grade_palette.h"
#include "ui/desktop.h"
#include "ui/keys.h"
#include "ui/view.h"

namespace {

using ClassWorkflowTest = GradebookTest;

// The Open Class dialog: 35 x 12, centred on the desktop.
constexpr TPoint OpenDialog{22, 6};
constexpr TPoint ClassList{OpenDialog.x + 6, OpenDialog.y + 2};

TEST_F(ClassWorkflowTest, StartUpListsTheClassFilesInOrderAndEnterOpensTheFirst) {
  WriteSmallClass("GEOM.TY", "Geometry");
  WriteSmallClass("ALG.TY", "Algebra");
  WriteSmallClass("bio.ty", "Biology");
  term.Key(kbEnter);  // the sign-on box
  term.Then([&] {
    EXPECT_TRUE(Shows(OpenDialog, {"╔═[■]══════ Open Class ═══════════╗"}));
    EXPECT_TRUE(Shows(ClassList, {"ALG      ", "GEOM     ", "bio      ", "         "}));
    // The first entry has the focus and Open is the default button.
    EXPECT_EQ(term.AttrAt(ClassList.x, ClassList.y), GradeEntry(58));
    EXPECT_EQ(term.AttrAt(ClassList.x, ClassList.y + 1), GradeEntry(57));
    EXPECT_TRUE(Shows({OpenDialog.x + 20, OpenDialog.y + 2}, {"  Open   "}));
    EXPECT_TRUE(Shows({OpenDialog.x + 20, OpenDialog.y + 5}, {"   New   "}));
    EXPECT_TRUE(Shows({OpenDialog.x + 20, OpenDialog.y + 8}, {" Cancel  "}));
    EXPECT_EQ(term.AttrAt(OpenDialog.x + 21, OpenDialog.y + 2), GradeEntry(42));
    EXPECT_EQ(StatusHint(), "Press O to open, or N for a new class          ");
    EXPECT_EQ(app->GradeSheet(), nullptr);
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) "));
    EXPECT_TRUE(ClassOpen);
    EXPECT_FALSE(ClassChanged);
    EXPECT_EQ(ClassFileName, dir.Path + "/ALG.TY");
  });
  Play();
}

TEST_F(ClassWorkflowTest, TheListedNameOpensItsOwnFileWhateverItsLetterCase) {
  WriteSmallClass("bio.ty", "Biology");
  term.Key(kbEnter);
  term.Key(CharToKeyCode('o'));  // the plain letter while the list has the focus
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (1st Quarter) "));
    EXPECT_EQ(ClassFileName, dir.Path + "/bio.ty");
  });
  Play();
}

// A copy kept beside the class under a longer name is a class of its own in the list, and the
// class's own entry opens the class.
TEST_F(ClassWorkflowTest, AClassAndItsCopyAreTwoEntriesEachOpeningItsOwnFile) {
  WriteSmallClass("PERIOD3.BAK.TY", "Old copy");
  WriteSmallClass("PERIOD3.TY", "Period 3");
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(Shows(ClassList, {"PERIOD3  ", "PERIOD3.B", "         "})); });
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Period 3 (1st Quarter) ")); });
  term.Key(kbF3);
  term.Key(kbDown);
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Old copy (1st Quarter) ")); });
  Play();
}

TEST_F(ClassWorkflowTest, WithoutClassFilesThereIsNoOpenAndNewIsTheDefault) {
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(Shows({OpenDialog.x + 20, OpenDialog.y + 2}, {"         "}));
    EXPECT_EQ(term.AttrAt(OpenDialog.x + 21, OpenDialog.y + 5), GradeEntry(42));
  });
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Class ")); });
  Play();
}

TEST_F(ClassWorkflowTest, F1InTheOpenClassDialogShowsItsTopicAndEscGoesBackToIt) {
  WriteSmallClass("ALG.TY", "Algebra");
  term.Key(kbEnter);
  term.Key(kbDown);
  term.Key(kbF1);
  term.Then([&] {
    EXPECT_TRUE(OnScreen("═ Help ═"));
    EXPECT_TRUE(OnScreen("The list shows the classes"));
  });
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("═ Help ═"));
    EXPECT_TRUE(OnScreen(" Open Class "));
    EXPECT_EQ(StatusHint().substr(0, 37), "Press O to open, or N for a new class");
  });
  // The dialog goes on where it was: Enter opens the class.
  term.Key(kbEnter);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) ")); });
  Play();
}

TEST_F(ClassWorkflowTest, CancelAtStartUpLeavesAnEmptyDesktopWithOnlyMakeAndOpen) {
  WriteSmallClass("ALG.TY", "Algebra");
  term.Key(kbEnter);
  term.Key(kbEsc);
  term.Then([&] {
    EXPECT_FALSE(OnScreen("Open Class"));
    EXPECT_EQ(app->GradeSheet(), nullptr);
    EXPECT_FALSE(ClassOpen);
    for (uint16_t c = cmSaveClass; c <= cmMissingWork; ++c) EXPECT_FALSE(TView::CommandEnabled(c));
    EXPECT_TRUE(TView::CommandEnabled(cmOpenClass));
  });
  // F2 does nothing without a class; F3 brings the dialog back.
  term.Key(kbF2);
  term.Then([&] { EXPECT_FALSE(OnScreen("Filename")); });
  term.Key(kbF3);
  term.Then([&] { EXPECT_TRUE(OnScreen(" Open Class ")); });
  Play();
}

struct FailedOpenCase {
  const char* What;
  void (*Spoil)();  // run while the dialog shows, before Enter
  const char* Message;
};

void PrintTo(const FailedOpenCase& c, std::ostream* os) {
  *os << c.What;
}

class FailedOpenTest : public GradebookTest, public testing::WithParamInterface<FailedOpenCase> {};

// A class that cannot be read is reported in a box just wide enough for its message, and no
// class is open afterwards.
TEST_P(FailedOpenTest, ReportsTheCodeInABoxOfItsWidthAndOpensNothing) {
  const FailedOpenCase& c = GetParam();
  WriteSmallClass("ALG.TY", "Algebra");
  const int width = static_cast<int>(std::string(c.Message).size()) + 6;
  const TPoint box{(80 - width) / 2, 8};
  term.Key(kbEnter);
  term.Then(c.Spoil);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_TRUE(Shows({box.x + 3, box.y + 2}, {c.Message}));
    EXPECT_TRUE(Shows({box.x + width / 2 - 5, box.y + 4}, {"   OK    "}));
    EXPECT_EQ(term.CharAt(box.x + width - 1, box.y), 0xBB);
    EXPECT_EQ(StatusHint().substr(0, 22), "Tallyra -- Version 1.1");
  });
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_FALSE(OnScreen(c.Message));
    EXPECT_EQ(app->GradeSheet(), nullptr);
    EXPECT_FALSE(ClassOpen);
    EXPECT_FALSE(TView::CommandEnabled(cmSaveClass));
  });
  Play();
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, FailedOpenTest,
    testing::Values(FailedOpenCase{"missing", [] { unlink("ALG.TY"); }, "MS/DOS Error 2"},
                    FailedOpenCase{"short", [] { WriteFile("ALG.TY", std::string(100, 'x')); },
                                   "Error 100 - Disk read error"},
                    FailedOpenCase{"read_only", [] { chmod("ALG.TY", 0444); }, "MS/DOS Error 5"}),
    [](const testing::TestParamInfo<FailedOpenCase>& run) { return run.param.What; });

TEST_F(ClassWorkflowTest, TermKeysMoveBetweenTheTermsAndRetitleTheSheet) {
  TClassBuilder b(Open, "Biology");
  b.Student("Abel, Ann");
  b.Assignment(1, "Quiz", 10, 1);
  b.Assignment(2, "Test", 100, 1);
  WriteClass("BIO.TY");
  term.Key(kbEnter);
  term.Key(kbEnter);
  term.Then([&] {
    // A class opens on the last term with assignments.
    EXPECT_TRUE(OnScreen(" Biology (2nd Quarter) "));
    EXPECT_TRUE(TView::CommandEnabled(cmTermSummary));
  });
  term.Key(kbCtrlPgDn);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (3rd Quarter) "));
    // An empty term: no assignment to drop, edit or report on; the year summary stays.
    for (uint16_t c :
         {cmDropAssignment, cmEditAssignment, cmTermSummary, cmStudentGrades, cmMissingWork}) {
      EXPECT_FALSE(TView::CommandEnabled(c)) << c;
    }
    EXPECT_TRUE(TView::CommandEnabled(cmYearSummary));
  });
  term.Key(kbCtrlPgDn);
  term.Key(kbCtrlPgDn);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (4th Quarter) "));
    EXPECT_FALSE(TView::CommandEnabled(cmNextTerm));
  });
  term.Key(kbCtrlPgUp);
  term.Key(kbCtrlPgUp);
  term.Key(kbCtrlPgUp);
  term.Key(kbCtrlPgUp);
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Biology (1st Quarter) "));
    EXPECT_FALSE(TView::CommandEnabled(cmPrevTerm));
    EXPECT_FALSE(ClassChanged);
  });
  Play();
}

// A class named on the command line opens after the sign-on box, as an editor opens the file it
// is given; one that cannot be opened shows why, and the Open Class dialog follows.
TEST_F(ClassWorkflowTest, AClassNamedAtStartOpensInPlaceOfTheOpenClassDialog) {
  WriteSmallClass("ALG.TY", "Algebra");
  WriteSmallClass("GEOM.TY", "Geometry");
  term.Key(kbEnter);  // the sign-on box
  term.Then([&] {
    EXPECT_TRUE(OnScreen(" Geometry (1st Quarter) "));
    EXPECT_FALSE(OnScreen("Open Class"));
    EXPECT_EQ(ClassFileName, dir.Path + "/GEOM.TY");
  });
  term.Key(kbAltX);
  app->StartUp("GEOM.TY");
  app->Run();
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(ClassWorkflowTest, AClassNamedAtStartThatCannotBeOpenedLeavesTheOpenClassDialog) {
  WriteSmallClass("ALG.TY", "Algebra");
  term.Key(kbEnter);  // the sign-on box
  term.Then([&] { EXPECT_TRUE(OnScreen("MS/DOS Error 2")); });
  term.Key(kbEnter);  // the error box
  term.Then([&] {
    EXPECT_TRUE(OnScreen("Open Class"));
    EXPECT_FALSE(ClassOpen);
  });
  term.Key(kbEnter);  // Open, on the first class listed
  term.Then([&] { EXPECT_TRUE(OnScreen(" Algebra (1st Quarter) ")); });
  term.Key(kbAltX);
  app->StartUp("NOPE.TY");
  app->Run();
  EXPECT_FALSE(term.Exhausted());
}

// The application holds the one grade sheet of its open class: building it again replaces it,
// and once it is closed nothing is left of it, so a message has nowhere to show.
TEST_F(ClassWorkflowTest, TheGradeSheetIsTheApplicationsOnlyWindowWhileItIsThere) {
  WriteSmallClass("ALG.TY", "Algebra");
  const auto windows = [&] { return app->DeskTop()->Subviews().size(); };
  const size_t empty = windows();
  app->OpenGradeSheet();
  app->OpenGradeSheet();
  ASSERT_NE(app->GradeSheet(), nullptr);
  EXPECT_EQ(windows(), empty + 1);
  app->CloseGradeSheet();
  EXPECT_EQ(app->GradeSheet(), nullptr);
  EXPECT_EQ(windows(), empty);
  app->SetSheetMessage("nothing to show it");
  app->RetitleGradeSheet();
  app->FocusFirstScore();
  EXPECT_EQ(windows(), empty);
}

}  // namespace
