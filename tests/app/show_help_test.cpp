#include "app/show_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/grade_app.h"
#include "app/grade_palettes.h"
#include "commands/gradebook_commands.h"
#include "support/scratch_dir.h"
#include "terminal/headless_terminal.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/help_window.h"
#include "ui/input_line.h"
#include "ui/keys.h"
#include "ui/radio_buttons.h"

namespace {

constexpr TPoint kNowhere{-1, -1};
constexpr int kStatusRow = 24;
// The help window is centred on the whole screen; its text starts one column into the viewer.
constexpr TPoint kHelp{15, 3};
constexpr TPoint kHelpText{17, 4};

// The program's application, with F1 served as its dispatcher serves it: ShowHelp for every
// cmHelp, wherever it is fetched. With `places` set, the help file is looked for there only.
class THelpedApp : public TGradeApp {
 public:
  explicit THelpedApp(TTerminal& terminal) : TGradeApp(terminal, "") {}

  void GetEvent(TEvent& event) override {
    TGradeApp::GetEvent(event);
    if (event.What == evCommand && event.Message.Command == cmHelp) {
      if (places) {
        ShowHelp(*places);
      } else {
        ShowHelp();
      }
      ClearEvent(event);
    }
  }

  std::optional<std::vector<std::string>> places;
};

// A selectable view that stands for a pane or a field of the gradebook: only its help context
// matters here.
class TPlace : public TView {
 public:
  TPlace(const TRect& bounds, uint16_t helpCtx) : TView(bounds) {
    Options |= ofSelectable;
    HelpCtx = helpCtx;
  }
};

std::string ScreenText(const TScreen& screen) {
  std::string text;
  for (int y = 0; y < TScreen::kHeight; ++y) text += screen.RowText(y) + "\n";
  return text;
}

int OpenFiles() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++n;
  }
  return n;
}

class ShowHelpTest : public ::testing::Test {
 protected:
  ShowHelpTest() { app.places = {{TALLYRA_HELP_FILE}}; }

  void SetUp() override { ASSERT_TRUE(scratch.Ready); }
  void TearDown() override { EXPECT_EQ(ran_, scheduled_); }

  void Then(std::function<void()> probe) {
    ++scheduled_;
    term.Then([this, probe] {
      ++ran_;
      probe();
    });
  }

  // The first line of a context's topic in the file the build compiled.
  static std::string Title(uint16_t context) {
    THelpFile help(std::make_unique<std::ifstream>(TALLYRA_HELP_FILE, std::ios::binary));
    const std::string text = help.GetTopic(context).Text;
    return text.substr(0, text.find('\n'));
  }

  std::string HelpRow(int y) const { return term.RowText(kHelpText.y + y).substr(kHelpText.x, 46); }
  THelpWindow* HelpWindow() const { return dynamic_cast<THelpWindow*>(app.Subviews().back()); }

  // F1 where the script has brought the program: the help window for `context` on the whole
  // screen; then Esc, and the screen is exactly as it was before F1.
  void HelpAndBack(uint16_t context) {
    auto before = std::make_shared<TScreen>();
    Then([this, before] { *before = term.Screen(); });
    term.Key(kbF1);
    Then([this, context] {
      ASSERT_NE(HelpWindow(), nullptr) << ScreenText(term.Screen());
      EXPECT_EQ(HelpWindow()->Viewer()->Context(), context);
      EXPECT_EQ(HelpRow(0).substr(0, Title(context).size()), Title(context));
      EXPECT_EQ(term.CharAt(kHelp.x, kHelp.y), 0xC9);
      EXPECT_EQ(term.AttrAt(kHelpText.x, kHelpText.y), static_cast<uint8_t>(GradePalettes[0][68]));
      EXPECT_EQ(term.RowText(kStatusRow).substr(33, 22), "Tallyra -- Version 1.1");
    });
    term.Key(kbEsc);
    Then([this, before] {
      EXPECT_TRUE(term.Screen() == *before) << "before F1:\n"
                                            << ScreenText(*before) << "after Esc:\n"
                                            << ScreenText(term.Screen());
    });
  }

  // A window standing for the grade sheet, with its two panes; the score pane has the focus.
  void OpenSheet() {
    auto sheet =
        std::make_unique<TWindow>(TRect(0, 0, 80, 23), "Biology (1st Quarter)", wnNoNumber);
    studentPane = sheet->Insert(std::make_unique<TPlace>(TRect(3, 2, 34, 3), hcStudentPane));
    sheet->Insert(std::make_unique<TPlace>(TRect(3, 6, 76, 21), hcScorePane));
    app.DeskTop()->Insert(std::move(sheet));
  }

  // The Class dialog's first fields: the class name and the terms per year.
  std::unique_ptr<TDialog> ClassDialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 18), "Class");
    dialog->Options |= ofCentered;
    dialog->HelpCtx = hcAcceptDialog;
    className = dialog->Insert(std::make_unique<TInputLine>(TRect(5, 3, 35, 4), 30));
    className->HelpCtx = hcClassName;
    terms = dialog->Insert(std::make_unique<TRadioButtons>(
        TRect(9, 6, 31, 8), std::vector<std::string>{"~3~ Trimesters", "~4~ Quarters"}));
    terms->HelpCtx = hcTermsPerYear;
    className->Select();
    return dialog;
  }

  TScratchDir scratch;
  THeadlessTerminal term;
  THelpedApp app{term};
  TView* studentPane = nullptr;
  TInputLine* className = nullptr;
  TRadioButtons* terms = nullptr;

 private:
  int scheduled_ = 0;
  int ran_ = 0;
};

TEST_F(ShowHelpTest, OnTheScorePane) {
  OpenSheet();
  HelpAndBack(hcScorePane);
  app.Run();
}

TEST_F(ShowHelpTest, OnTheStudentPane) {
  OpenSheet();
  studentPane->Select();
  HelpAndBack(hcStudentPane);
  app.Run();
}

TEST_F(ShowHelpTest, OnTheMakeClassItemTheMenuStaysOpen) {
  term.Key(kbAltC);
  HelpAndBack(hcMakeClass);
  Then([&] { EXPECT_EQ(term.Find("Make a new class").y, kStatusRow); });
  app.Run();
}

// Esc returns to the dialog with its fields, the focus and the caret as they were: typing goes
// on where it stopped.
TEST_F(ShowHelpTest, InADialogAboveItAndBackToItsFields) {
  std::unique_ptr<TDialog> dialog = ClassDialog();
  term.Type("Alg");
  HelpAndBack(hcClassName);
  term.Type("ebra");
  term.Key(kbTab);
  term.Key(kbDown);
  HelpAndBack(hcTermsPerYear + 1);
  term.Key(kbUp);
  HelpAndBack(hcTermsPerYear);
  term.Key(kbDown);
  app.DeskTop()->ExecView(dialog.get());
  EXPECT_EQ(className->Text(), "Algebra");
  EXPECT_EQ(terms->Value(), 1);
}

TEST_F(ShowHelpTest, F1InsideTheHelpWindowDoesNothing) {
  OpenSheet();
  auto before = std::make_shared<TScreen>();
  auto help = std::make_shared<TScreen>();
  Then([&, before] { *before = term.Screen(); });
  term.Key(kbF1);
  Then([&, help] { *help = term.Screen(); });
  term.Key(kbF1);
  Then([&, help] {
    EXPECT_TRUE(term.Screen() == *help) << ScreenText(term.Screen());
    EXPECT_EQ(term.Find("Unable to open"), kNowhere);
  });
  term.Key(kbEsc);
  Then([&, before] { EXPECT_TRUE(term.Screen() == *before) << ScreenText(term.Screen()); });
  app.Run();
}

// The box comes at every F1 and leaves nothing behind: once the file is there, F1 shows help.
TEST_F(ShowHelpTest, AMissingFileGivesTheBoxEveryTime) {
  app.places = {{scratch.Path + "/TALYRA.HLP"}};
  OpenSheet();
  auto before = std::make_shared<TScreen>();
  Then([&, before] { *before = term.Screen(); });
  for (int time = 1; time <= 2; ++time) {
    term.Key(kbF1);
    Then([&, time] {
      EXPECT_NE(term.Find("Unable to open TALYRA.HLP"), kNowhere) << time;
      EXPECT_EQ(HelpWindow(), nullptr) << time;
      EXPECT_EQ(term.RowText(kStatusRow).substr(33, 22), "Tallyra -- Version 1.1");
    });
    term.Key(kbEnter);
    Then([&, before] { EXPECT_TRUE(term.Screen() == *before) << ScreenText(term.Screen()); });
  }
  Then([&] { app.places = {{TALLYRA_HELP_FILE}}; });
  HelpAndBack(hcScorePane);
  app.Run();
}

// The current directory comes first: its file is used even when it is no help file at all.
TEST_F(ShowHelpTest, AForeignFileInTheCurrentDirectoryShowsTheNoHelpText) {
  WriteFile("TALYRA.HLP", "Algebra I\r\nGeometry\r\n");
  app.places.reset();
  OpenSheet();
  term.Key(kbF1);
  Then([&] {
    EXPECT_EQ(HelpRow(0), std::string(46, ' '));
    EXPECT_EQ(HelpRow(1),
              ("No help available in this context." + std::string(46, ' ')).substr(0, 46));
  });
  app.Run();
}

TEST_F(ShowHelpTest, TheFirstPlaceThatHoldsTheFileServes) {
  std::filesystem::create_directory(scratch.Path + "/TALYRA.HLP");
  app.places = {{scratch.Path + "/MISSING.HLP", scratch.Path + "/TALYRA.HLP", TALLYRA_HELP_FILE}};
  OpenSheet();
  HelpAndBack(hcScorePane);
  app.Run();
}

TEST_F(ShowHelpTest, TheCurrentDirectoryThenTheInstalledThenTheBuiltCopy) {
  const std::vector<std::string> places = HelpFilePlaces();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0], scratch.Path + "/TALYRA.HLP");
  EXPECT_TRUE(places[1].ends_with("/share/tallyra/TALYRA.HLP")) << places[1];
  EXPECT_EQ(places[2], TALLYRA_HELP_FILE);
}

TEST_F(ShowHelpTest, EnterFollowsAReferenceToItsTopic) {
  THelpFile help(std::make_unique<std::ifstream>(TALLYRA_HELP_FILE, std::ios::binary));
  const std::vector<THelpCrossRef> refs = help.GetTopic(hcScorePane).CrossRefs;
  ASSERT_GE(refs.size(), 2u);
  OpenSheet();
  term.Key(kbF1);
  term.Key(kbTab);
  term.Key(kbEnter);
  Then([&] {
    EXPECT_EQ(HelpWindow()->Viewer()->Context(), refs[1].Context);
    EXPECT_EQ(HelpRow(0).substr(0, Title(refs[1].Context).size()), Title(refs[1].Context));
  });
  app.Run();
}

TEST_F(ShowHelpTest, EverythingIsReleasedWhenItCloses) {
  OpenSheet();
  const size_t views = app.Subviews().size();
  auto files = std::make_shared<int>();
  Then([&, files] { *files = OpenFiles(); });
  term.Key(kbF1);
  Then([&, files] {
    EXPECT_EQ(app.Subviews().size(), views + 1);
    EXPECT_EQ(OpenFiles(), *files + 1);
  });
  term.Key(kbEsc);
  Then([&, files] {
    EXPECT_EQ(app.Subviews().size(), views);
    EXPECT_EQ(OpenFiles(), *files);
  });
  app.Run();
}

}  // namespace
