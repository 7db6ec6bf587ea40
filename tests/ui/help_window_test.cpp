#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app_fixture.h"
#include "support/screen_text.h"
#include "ui/keys.h"
#include "ui/palette.h"

namespace {

// Application entries 64 to 71 get attributes 0xA1 to 0xA8, so help window entry e shows as
// 0xA0 + e and every role has a colour of its own.
class THelpBenchApp : public TTestApp {
 public:
  using TTestApp::TTestApp;
  TPalette GetPalette() const override { return palette_; }

 private:
  std::string palette_ =
      std::string(StandardAppPalette(apColor)) + "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8";
};

uint8_t Role(int entry) {
  return static_cast<uint8_t>(0xA0 + entry);
}

// A topic whose cross references are the first occurrence of each text given.
THelpTopic Topic(std::string text, std::vector<std::pair<std::string, uint16_t>> refs = {}) {
  THelpTopic topic{std::move(text), {}};
  for (const auto& [shown, context] : refs) {
    topic.CrossRefs.push_back({static_cast<uint16_t>(topic.Text.find(shown)),
                               static_cast<uint16_t>(shown.size()), context});
  }
  return topic;
}

const std::vector<THelpEntry> Orchard = {
    {{1},
     Topic("Apples\n\nRed pears and plums grow here, not figs.\n",
           {{"pears", 2}, {"plums", 3}, {"figs", 9}})},
    {{2}, Topic("Pears\n")},
    {{3}, Topic("Plums\n")},
};

// Where the window stands on the 80 x 25 screen when centred, and where its viewer starts.
constexpr TPoint Window{15, 3};
constexpr TPoint ViewerAt{16, 4};

// A row of the viewer as it shows a line of text: a blank margin, then the text.
std::string Line(const std::string& text) {
  return (" " + text + std::string(48, ' ')).substr(0, 48);
}

// A help window for one context of a help file, run modally on a headless application; a test
// scripts keys and looks, then runs it.
class THelpBench {
 public:
  THelpBench(const std::string& bytes, uint16_t context)
      : window(std::make_unique<THelpWindow>(
            std::make_unique<THelpFile>(std::make_unique<std::istringstream>(bytes)), context)) {}
  THelpBench(const std::vector<THelpEntry>& entries, uint16_t context)
      : THelpBench(EncodeHelpFile(entries), context) {}

  uint16_t Run() { return app.ExecView(window.get()); }

  // A row of the viewer, and a cell in viewer coordinates.
  std::string Row(int y) const { return term.RowText(ViewerAt.y + y).substr(ViewerAt.x, 48); }
  uint8_t Attr(int x, int y) const { return term.AttrAt(ViewerAt.x + x, ViewerAt.y + y); }
  TPoint Screen(int x, int y) const { return {ViewerAt.x + x, ViewerAt.y + y}; }
  THelpViewer* Viewer() const { return window->Viewer(); }

  THeadlessTerminal term;
  THelpBenchApp app{term};
  std::unique_ptr<THelpWindow> window;
};

TEST(HelpWindowTest, ShowsTheTopicCentredInItsOwnColours) {
  THelpBench b(Orchard, 1);
  b.term.Then([&] {
    EXPECT_TRUE(ShowsAt(b.term.Screen(), Window,
                        {"╔═[■]═════════════════ Help ═════════════════════╗",
                         "║ Apples                                         ▲",
                         "║                                                ■",
                         "║ Red pears and plums grow here, not figs.       ▒",
                         "║                                                ▒"}));
    EXPECT_TRUE(ShowsAt(b.term.Screen(), {Window.x, Window.y + 16},
                        {"║                                                ▼",
                         "╚════════════════════════════════════════════════╝"}));
    EXPECT_EQ(b.Attr(0, 0), Role(6));  // the margin
    EXPECT_EQ(b.Attr(1, 2), Role(6));  // "Red"
    EXPECT_EQ(b.Attr(5, 2), Role(8));  // "pears", the first reference, selected
    EXPECT_EQ(b.Attr(9, 2), Role(8));
    EXPECT_EQ(b.Attr(10, 2), Role(6));
    EXPECT_EQ(b.Attr(15, 2), Role(7));                                 // "plums"
    EXPECT_EQ(b.term.AttrAt(Window.x, Window.y), Role(2));             // active frame
    EXPECT_EQ(b.term.AttrAt(Window.x + 3, Window.y), Role(3));         // close icon
    EXPECT_EQ(b.term.AttrAt(Window.x + 49, ViewerAt.y), Role(5));      // scroll bar arrow
    EXPECT_EQ(b.term.AttrAt(Window.x + 49, ViewerAt.y + 8), Role(4));  // its page area
    EXPECT_EQ(b.app.TopView(), b.window.get());
    EXPECT_EQ(b.app.TopView()->GetHelpCtx(), hcNoContext);
  });
  b.term.Key(kbEsc);
  EXPECT_EQ(b.Run(), cmCancel);
  EXPECT_FALSE(b.term.Exhausted());
}

TEST(HelpWindowTest, AContextWithoutTopicShowsTheNotice) {
  struct Case {
    const char* What;
    std::string Bytes;
    uint16_t Context;
  };
  const Case cases[] = {
      {"a context the file lacks", EncodeHelpFile(Orchard), 4},
      {"a file of another kind", "Algebra I\r\nGeometry\r\n", 1},
      {"an empty file", "", 1},
  };
  for (const Case& c : cases) {
    THelpBench b(c.Bytes, c.Context);
    b.term.Then([&] {
      EXPECT_EQ(b.Row(0), Line("")) << c.What;
      EXPECT_EQ(b.Row(1), Line("No help available in this context.")) << c.What;
      EXPECT_EQ(b.Row(2), Line("")) << c.What;
    });
    b.Run();
  }
}

TEST(HelpWindowTest, ParagraphsWrapAtBlanksButNeverInsideAReference) {
  const std::string longWord(50, 'x');
  const std::vector<THelpEntry> entries = {
      {{1},
       Topic("Every grade on the sheet follows the letter grade cutoffs you set.\n"
             " Tab     next reference\n" +
                 longWord + "\n",
             {{"letter grade cutoffs", 2}})},
  };
  THelpBench b(entries, 1);
  b.term.Then([&] {
    // Without the reference, the first line would end after "letter".
    EXPECT_EQ(b.Row(0), Line("Every grade on the sheet follows the"));
    EXPECT_EQ(b.Row(1), Line("letter grade cutoffs you set."));
    EXPECT_EQ(b.Attr(1, 1), Role(8));
    EXPECT_EQ(b.Attr(20, 1), Role(8));
    EXPECT_EQ(b.Attr(21, 1), Role(6));
    EXPECT_EQ(b.Row(2), Line(" Tab     next reference"));
    EXPECT_EQ(b.Row(3), Line(std::string(46, 'x')));
    EXPECT_EQ(b.Row(4), Line("xxxx"));
  });
  b.Run();
}

TEST(HelpWindowTest, ArrowPageKeysAndTheBarScroll) {
  std::string forty;
  for (int i = 1; i <= 40; ++i) forty += "Line " + std::to_string(i) + "\n";
  const TPoint bar{Window.x + 49, ViewerAt.y};
  struct Case {
    const char* What;
    std::vector<uint16_t> Keys;
    TPoint Click;
    int Top;  // the line shown first, from 1
  };
  const TPoint none{-1, -1};
  // 16 rows show 40 lines: the last top line is 25, and a page is 15 lines.
  const Case cases[] = {
      {"at the start", {}, none, 1},
      {"Down", {kbDown}, none, 2},
      {"Down, Up", {kbDown, kbUp}, none, 1},
      {"Up at the top", {kbUp}, none, 1},
      {"PgDn", {kbPgDn}, none, 16},
      {"PgDn past the end", {kbPgDn, kbPgDn, kbPgDn}, none, 25},
      {"End", {kbEnd}, none, 25},
      {"Down at the end", {kbEnd, kbDown}, none, 25},
      {"PgUp", {kbEnd, kbPgUp}, none, 10},
      {"Home", {kbEnd, kbHome}, none, 1},
      {"Ctrl-PgDn", {kbCtrlPgDn}, none, 25},
      {"Ctrl-PgUp", {kbEnd, kbCtrlPgUp}, none, 1},
      {"Ctrl-X as Down", {kbCtrlX}, none, 2},
      {"the bar's down arrow", {}, {bar.x, bar.y + 15}, 2},
      {"the bar's page area", {}, {bar.x, bar.y + 10}, 16},
  };
  for (const Case& c : cases) {
    THelpBench b({{{1}, Topic(forty)}}, 1);
    for (uint16_t key : c.Keys) b.term.Key(key);
    if (c.Click.x >= 0) b.term.Click(c.Click);
    b.term.Then([&] {
      EXPECT_EQ(b.Row(0), Line("Line " + std::to_string(c.Top))) << c.What;
      EXPECT_EQ(b.Row(15), Line("Line " + std::to_string(c.Top + 15))) << c.What;
      // The thumb stands next to the first arrow at the top and next to the last at the end.
      if (c.Top == 1) {
        EXPECT_EQ(b.term.CharAt(bar.x, bar.y + 1), 0xFE) << c.What;
      } else if (c.Top == 25) {
        EXPECT_EQ(b.term.CharAt(bar.x, bar.y + 14), 0xFE) << c.What;
      }
    });
    b.Run();
  }
}

TEST(HelpWindowTest, TabAndShiftTabSelectTheReferencesInTurnAndShowThem) {
  std::string text = "See first here.\n";
  for (int i = 1; i <= 28; ++i) text += "Filler " + std::to_string(i) + "\n";
  text += "And second and third.\n";
  const THelpTopic topic = Topic(text, {{"first", 2}, {"second", 3}, {"third", 4}});
  struct Case {
    const char* What;
    std::vector<uint16_t> Keys;
    int Selected;
    int Top;  // 30 lines in 16 rows: the bottom line shows from top line 14 on
  };
  const Case cases[] = {
      {"the first is selected at the start", {}, 0, 0},
      {"Tab scrolls to the second", {kbTab}, 1, 14},
      {"Tab again", {kbTab, kbTab}, 2, 14},
      {"Tab past the last", {kbTab, kbTab, kbTab}, 0, 0},
      {"Shift-Tab from the first", {kbShiftTab}, 2, 14},
      {"Shift-Tab back", {kbTab, kbShiftTab}, 0, 0},
  };
  for (const Case& c : cases) {
    THelpBench b({{{1}, topic}}, 1);
    for (uint16_t key : c.Keys) b.term.Key(key);
    b.term.Then([&] {
      EXPECT_EQ(b.Viewer()->Selected(), c.Selected) << c.What;
      EXPECT_EQ(b.Viewer()->TopLine(), c.Top) << c.What;
      if (c.Top == 0) {
        EXPECT_EQ(b.Row(0), Line("See first here.")) << c.What;
        EXPECT_EQ(b.Attr(5, 0), Role(c.Selected == 0 ? 8 : 7)) << c.What;
      } else {
        EXPECT_EQ(b.Row(15), Line("And second and third.")) << c.What;
        EXPECT_EQ(b.Attr(5, 15), Role(c.Selected == 1 ? 8 : 7)) << c.What;
        EXPECT_EQ(b.Attr(16, 15), Role(c.Selected == 2 ? 8 : 7)) << c.What;
      }
    });
    b.Run();
  }
}

TEST(HelpWindowTest, EnterOrADoubleClickFollowsAReference) {
  struct Case {
    const char* What;
    std::function<void(THelpBench&)> Script;
    std::string First, Second;  // the first two rows afterwards
    int Selected;
  };
  // "Red pears and plums grow here, not figs." stands on row 2 from column 1.
  const Case cases[] = {
      {"Enter", [](THelpBench& b) { b.term.Key(kbEnter); }, "Pears", "", -1},
      {"Tab, Enter",
       [](THelpBench& b) {
         b.term.Key(kbTab);
         b.term.Key(kbEnter);
       },
       "Plums", "", -1},
      {"to a context without topic",
       [](THelpBench& b) {
         b.term.Key(kbShiftTab);
         b.term.Key(kbEnter);
       },
       "", "No help available in this context.", -1},
      {"a double click", [](THelpBench& b) { b.term.DoubleClick(b.Screen(16, 2)); }, "Plums", "",
       -1},
      {"a click selects", [](THelpBench& b) { b.term.Click(b.Screen(16, 2)); }, "Apples", "", 1},
      {"a click on plain text", [](THelpBench& b) { b.term.Click(b.Screen(2, 2)); }, "Apples", "",
       0},
  };
  for (const Case& c : cases) {
    THelpBench b(Orchard, 1);
    c.Script(b);
    b.term.Then([&] {
      EXPECT_EQ(b.Row(0), Line(c.First)) << c.What;
      EXPECT_EQ(b.Row(1), Line(c.Second)) << c.What;
      EXPECT_EQ(b.Viewer()->Selected(), c.Selected) << c.What;
    });
    b.Run();
  }
}

TEST(HelpWindowTest, EscAndTheCloseIconEndIt) {
  for (bool esc : {true, false}) {
    THelpBench b(Orchard, 1);
    if (esc) {
      b.term.Key(kbEsc);
    } else {
      b.term.Click({Window.x + 3, Window.y});
    }
    EXPECT_EQ(b.Run(), cmCancel);
    EXPECT_FALSE(b.term.Exhausted()) << (esc ? "Esc" : "close icon");
  }
}

}  // namespace
