#include "app/show_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "app/grade_palettes.h"
#include "commands/gradebook_commands.h"
#include "data/quiet_host.h"
#include "dialogs/class_options_dialog.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "sheet/grade_sheet.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "terminal/headless_terminal.h"
#include "ui/help_window.h"
#include "ui/keys.h"

namespace {

constexpr TPoint Nowhere{-1, -1};
constexpr int StatusRow = 24;
// The help window is centred on the whole screen; its text starts one column into the viewer.
constexpr TPoint Help{15, 3};
constexpr TPoint HelpText{17, 4};

// The program's application, with F1 served as its own GetEvent serves it, ShowHelp for every
// cmHelp wherever it is fetched, but with the help file looked for in `places` only when set.
class THelpedApp : public TGradeApp {
 public:
  explicit THelpedApp(TTerminal& terminal) : TGradeApp(terminal, "") {}

  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.What == evCommand && event.Message.Command == cmHelp) {
      ShowHelp(places ? *places : HelpFilePlaces());
      ClearEvent(event);
    }
  }

  std::optional<std::vector<std::string>> places;
};

int OpenFiles() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++n;
  }
  return n;
}

// The program a test drives, made before the test takes the names of its class.
struct THelpedProgram {
  TScratchDir scratch;
  THeadlessTerminal term;
  THelpedApp app{term};
};

class ShowHelpTest : public ::testing::Test, protected THelpedProgram, public TClassUnderTest {
 protected:
  ShowHelpTest() : TClassUnderTest(app.OpenClass()) { app.places = {{TALLYRA_HELP_FILE}}; }

  void SetUp() override { ASSERT_TRUE(scratch.Ready); }

  // The first line of a context's topic in the file the build compiled.
  static std::string Title(uint16_t context) {
    THelpFile help(std::make_unique<std::ifstream>(TALLYRA_HELP_FILE, std::ios::binary));
    const std::string text = help.GetTopic(context).Text;
    return text.substr(0, text.find('\n'));
  }

  std::string HelpRow(int y) const { return term.RowText(HelpText.y + y).substr(HelpText.x, 46); }
  THelpWindow* HelpWindow() const { return dynamic_cast<THelpWindow*>(app.Subviews().back()); }

  // F1 where the script has brought the program: the help window for `context` on the whole
  // screen; then Esc, and the screen is exactly as it was before F1.
  void HelpAndBack(uint16_t context) {
    auto before = std::make_shared<TScreen>();
    term.Then([this, before] { *before = term.Screen(); });
    term.Key(kbF1);
    term.Then([this, context] {
      ASSERT_NE(HelpWindow(), nullptr) << ScreenPicture(term.Screen());
      EXPECT_EQ(HelpWindow()->Viewer()->Context(), context);
      EXPECT_EQ(HelpRow(0).substr(0, Title(context).size()), Title(context));
      EXPECT_EQ(term.CharAt(Help.x, Help.y), 0xC9);
      EXPECT_EQ(term.AttrAt(HelpText.x, HelpText.y), static_cast<uint8_t>(GradePalettes[0][68]));
      EXPECT_EQ(term.RowText(StatusRow).substr(33, 22), "Tallyra -- Version 1.1");
    });
    term.Key(kbEsc);
    term.Then([this, before] {
      EXPECT_TRUE(term.Screen() == *before) << "before F1:\n"
                                            << ScreenPicture(*before) << "after Esc:\n"
                                            << ScreenPicture(term.Screen());
    });
  }

  // The grade sheet of Biology in its second quarter, with the student pane focused.
  void OpenSheet() {
    BuildBiology(Open);
    ClassOpen = true;
    app.OpenGradeSheet();
  }
};

TEST_F(ShowHelpTest, OnTheStudentPane) {
  OpenSheet();
  HelpAndBack(hcStudentPane);
  app.Run();
}

TEST_F(ShowHelpTest, OnTheScorePane) {
  OpenSheet();
  term.Key(kbTab);
  HelpAndBack(hcScorePane);
  app.Run();
}

// A newcomer's first F1, before any class is open, shows how to begin.
TEST_F(ShowHelpTest, OnTheSignOnBoxAndTheEmptyDesktopGettingStarted) {
  ASSERT_EQ(Title(hcGettingStarted), "Getting started");
  HelpAndBack(hcGettingStarted);
  term.Key(kbEnter);
  term.Key(kbEsc);  // the Open Class dialog
  term.Then([&] { EXPECT_EQ(app.TopView(), &app) << ScreenPicture(term.Screen()); });
  HelpAndBack(hcGettingStarted);
  app.StartUp();
  app.Run();
}

TEST_F(ShowHelpTest, OnTheMakeClassItemTheMenuStaysOpen) {
  term.Key(kbAltC);
  HelpAndBack(hcMakeClass);
  term.Then([&] { EXPECT_EQ(term.Find("Make a new class").y, StatusRow); });
  app.Run();
}

// The Edit menu's title and both of its items, dimmed or not, have their topics.
TEST_F(ShowHelpTest, OnTheEditMenuAndItsItems) {
  OpenSheet();
  term.Key(kbF10);
  for (int m = 0; m < 4; ++m) term.Key(kbRight);
  HelpAndBack(hcEditMenu);
  term.Key(kbEsc);
  term.Key(kbAltE);
  HelpAndBack(hcUndo);
  term.Key(kbDown);
  HelpAndBack(hcRedo);
  app.Run();
}

// Esc returns to the Class dialog with its fields, the focus and the caret as they were: typing
// goes on where it stopped, and OK stores what was typed and chosen.
TEST_F(ShowHelpTest, InADialogAboveItAndBackToItsFields) {
  OpenSheet();
  term.Key(kbEnd);
  term.Type(" I");
  HelpAndBack(hcClassName);
  term.Type("I");
  term.Key(kbTab);
  HelpAndBack(hcTermsPerYear + 1);
  term.Key(kbUp);
  HelpAndBack(hcTermsPerYear);
  term.Key(kbEnter);
  TQuietHost host;
  EditClassOptions(host, Open);
  EXPECT_FALSE(term.Exhausted());
  EXPECT_EQ(ClassRec.ClassName.Str(), "Biology II");
  EXPECT_EQ(ClassRec.TermsPerYear, 3);
}

TEST_F(ShowHelpTest, F1InsideTheHelpWindowDoesNothing) {
  OpenSheet();
  auto before = std::make_shared<TScreen>();
  auto help = std::make_shared<TScreen>();
  term.Then([&, before] { *before = term.Screen(); });
  term.Key(kbF1);
  term.Then([&, help] { *help = term.Screen(); });
  term.Key(kbF1);
  term.Then([&, help] {
    EXPECT_TRUE(term.Screen() == *help) << ScreenPicture(term.Screen());
    EXPECT_EQ(term.Find("Unable to open"), Nowhere);
  });
  term.Key(kbEsc);
  term.Then([&, before] { EXPECT_TRUE(term.Screen() == *before) << ScreenPicture(term.Screen()); });
  app.Run();
}

// The box comes at every F1 and leaves nothing behind: once the file is there, F1 shows help.
TEST_F(ShowHelpTest, AMissingFileGivesTheBoxEveryTime) {
  app.places = {{scratch.Path + "/TALYRA.HLP"}};
  OpenSheet();
  auto before = std::make_shared<TScreen>();
  term.Then([&, before] { *before = term.Screen(); });
  for (int time = 1; time <= 2; ++time) {
    term.Key(kbF1);
    term.Then([&, time] {
      EXPECT_NE(term.Find("Unable to open TALYRA.HLP"), Nowhere) << time;
      EXPECT_EQ(HelpWindow(), nullptr) << time;
      EXPECT_EQ(term.RowText(StatusRow).substr(33, 22), "Tallyra -- Version 1.1");
    });
    term.Key(kbEnter);
    term.Then(
        [&, before] { EXPECT_TRUE(term.Screen() == *before) << ScreenPicture(term.Screen()); });
  }
  term.Then([&] { app.places = {{TALLYRA_HELP_FILE}}; });
  HelpAndBack(hcStudentPane);
  app.Run();
}

// A file that opens but is no help file at all is read as one without topics.
TEST_F(ShowHelpTest, AForeignFileShowsTheNoHelpText) {
  WriteFile("TALYRA.HLP", "Algebra I\r\nGeometry\r\n");
  app.places = {{scratch.Path + "/TALYRA.HLP"}};
  OpenSheet();
  term.Key(kbF1);
  term.Then([&] {
    EXPECT_EQ(HelpRow(0), std::string(46, ' '));
    EXPECT_EQ(HelpRow(1),
              ("No help available in this context." + std::string(46, ' ')).substr(0, 46));
  });
  app.Run();
}

// Whoever may write to the class folder must not choose the help texts the teacher reads: the
// program's own help comes first.
TEST_F(ShowHelpTest, AFileInTheClassFolderDoesNotReplaceTheProgramsOwnHelp) {
  WriteFile("TALYRA.HLP", "Algebra I\r\nGeometry\r\n");
  app.places.reset();
  OpenSheet();
  HelpAndBack(hcStudentPane);
  app.Run();
}

TEST_F(ShowHelpTest, TheFirstPlaceThatHoldsTheFileServes) {
  std::filesystem::create_directory(scratch.Path + "/TALYRA.HLP");
  app.places = {{scratch.Path + "/MISSING.HLP", scratch.Path + "/TALYRA.HLP", TALLYRA_HELP_FILE}};
  OpenSheet();
  HelpAndBack(hcStudentPane);
  app.Run();
}

TEST_F(ShowHelpTest, TheInstalledThenTheBuiltCopyThenTheCurrentDirectory) {
  const std::vector<std::string> places = HelpFilePlaces();
  ASSERT_EQ(places.size(), 3u);
  // Under the prefix the running program is installed in, whichever that is.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(places[0], (program.parent_path().parent_path() / "share/tallyra/TALYRA.HLP").string());
  EXPECT_EQ(places[1], TALLYRA_HELP_FILE);
  EXPECT_EQ(places[2], scratch.Path + "/TALYRA.HLP");
}

TEST_F(ShowHelpTest, EnterFollowsAReferenceToItsTopic) {
  THelpFile help(std::make_unique<std::ifstream>(TALLYRA_HELP_FILE, std::ios::binary));
  const std::vector<THelpCrossRef> refs = help.GetTopic(hcScorePane).CrossRefs;
  ASSERT_GE(refs.size(), 2u);
  OpenSheet();
  term.Key(kbTab);
  term.Key(kbF1);
  term.Key(kbTab);
  term.Key(kbEnter);
  term.Then([&] {
    EXPECT_EQ(HelpWindow()->Viewer()->Context(), refs[1].Context);
    EXPECT_EQ(HelpRow(0).substr(0, Title(refs[1].Context).size()), Title(refs[1].Context));
  });
  app.Run();
}

TEST_F(ShowHelpTest, EverythingIsReleasedWhenItCloses) {
  OpenSheet();
  const size_t views = app.Subviews().size();
  auto files = std::make_shared<int>();
  term.Then([&, files] { *files = OpenFiles(); });
  term.Key(kbF1);
  term.Then([&, files] {
    EXPECT_EQ(app.Subviews().size(), views + 1);
    EXPECT_EQ(OpenFiles(), *files + 1);
  });
  term.Key(kbEsc);
  term.Then([&, files] {
    EXPECT_EQ(app.Subviews().size(), views);
    EXPECT_EQ(OpenFiles(), *files);
  });
  app.Run();
}

}  // namespace
