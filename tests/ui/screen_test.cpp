// What the composed Screen shows: palettes mapped up the owner chain, frames, the desktop,
// shadows, clipping and the caret.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace {

// Draws its letter over its whole extent in its own colour 1, which names `entry` of its
// owner's palette.
class TSwatch : public TView {
 public:
  TSwatch(const TRect& bounds, char entry, uint8_t letter = 'x')
      : TView(bounds), palette_(1, entry), letter_(letter) {}
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, letter_, static_cast<uint8_t>(GetColor(1)), Size.x);
    WriteLine(0, 0, Size.x, Size.y, b);
  }
  TPalette GetPalette() const override { return palette_; }

 private:
  std::string palette_;
  uint8_t letter_;
};

// Runs the application through the script, then quits it.
void RunScript(THeadlessTerminal& term, TApplication& app) {
  term.Then([&app] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
  EXPECT_FALSE(term.Exhausted());
}

// A view near its left edge (the zoom icon of a window narrower than five columns) asks for a
// write that starts before the buffer: only the part inside is written, and counted.
TEST(DrawBufferTest, WritesStayInsideTheBuffer) {
  constexpr int Last = TDrawBuffer::MaxWidth - 1;
  struct Case {
    const char* What;
    int Indent;
    int Written;
    int At;  // a cell that holds 'c' afterwards
  };
  const Case cases[] = {{"before the start", -2, 2, 0}, {"past the end", Last - 1, 2, Last}};
  for (const Case& c : cases) {
    TDrawBuffer chars;
    EXPECT_EQ(chars.MoveChar(c.Indent, 'c', 0x17, 4), c.Written) << c.What;
    EXPECT_EQ(chars[c.At].Ch, 'c') << c.What;
    TDrawBuffer text;
    EXPECT_EQ(text.MoveStr(c.Indent, c.Indent < 0 ? "abcd" : "bc", 0x17), c.Written) << c.What;
    EXPECT_EQ(text[c.At].Ch, 'c') << c.What;
    TDrawBuffer marked;
    EXPECT_EQ(marked.MoveCStr(c.Indent, c.Indent < 0 ? "a~b~cd" : "~b~c", 0x7117), c.Written)
        << c.What;
    EXPECT_EQ(marked[c.At].Ch, 'c') << c.What;
  }
}

TEST(PaletteMappingTest, WindowEntriesMapThroughTheDesktopToTheApplicationPalette) {
  struct Case {
    uint16_t Video;
    TWindowPalette Palette;
    char Entry;
    uint8_t Attr;
  };
  const Case cases[] = {
      {apColor, wpBlueWindow, 6, 0x1E},      {apColor, wpBlueWindow, 1, 0x17},
      {apColor, wpBlueWindow, 7, 0x71},      {apColor, wpCyanWindow, 6, 0x3E},
      {apColor, wpGrayWindow, 6, 0x70},      {apBlackWhite, wpBlueWindow, 6, 0x07},
      {apMonochrome, wpBlueWindow, 7, 0x70}, {apColor, wpBlueWindow, 9, ErrorAttr},
      {apColor, wpBlueWindow, 0, ErrorAttr},
  };
  for (const Case& c : cases) {
    THeadlessTerminal term(c.Video);
    TApplication app(term);
    auto* w = app.DeskTop()->Insert(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", 1));
    w->Palette = c.Palette;
    w->Insert(std::make_unique<TSwatch>(TRect(1, 1, 3, 2), c.Entry));
    RunScript(term, app);
    EXPECT_EQ(term.AttrAt(1, 2), c.Attr) << c.Video << " " << c.Palette << " " << int(c.Entry);
  }
}

TEST(PaletteMappingTest, DialogEntriesAreApplicationEntries32On) {
  THeadlessTerminal term;
  TApplication app(term);
  auto* d = app.DeskTop()->Insert(std::make_unique<TDialog>(TRect(0, 0, 20, 6), "D"));
  d->Insert(std::make_unique<TSwatch>(TRect(1, 1, 2, 2), 19));  // input line normal
  d->Insert(std::make_unique<TSwatch>(TRect(2, 1, 3, 2), 10));  // button normal
  RunScript(term, app);
  EXPECT_EQ(term.AttrAt(1, 2), 0x1F);
  EXPECT_EQ(term.AttrAt(2, 2), 0x20);
}

TEST(ScreenTest, DesktopPatternBetweenTheTopAndBottomLines) {
  THeadlessTerminal term;
  TApplication app(term);
  RunScript(term, app);
  for (int y : {1, 12, 23}) {
    EXPECT_EQ(term.RowText(y), std::string(80, '\xB0')) << y;
    EXPECT_EQ(term.AttrAt(40, y), 0x71);
  }
  EXPECT_EQ(term.RowText(0), std::string(80, ' '));  // no menu bar installed
}

class FrameTest : public AppTest {
 protected:
  TWindow* AddWindow(const TRect& r, const char* title, int number) {
    return app.DeskTop()->Insert(std::make_unique<TWindow>(r, title, number));
  }
};

TEST_F(FrameTest, ActiveWindowHasADoubleFrameAndIconsThePassiveOneSingleLines) {
  TWindow* back = AddWindow({0, 0, 30, 8}, "Back", 1);
  TWindow* front = AddWindow({40, 0, 70, 8}, "Front", 2);
  RunScript(term, app);
  ASSERT_TRUE(front->GetState(sfActive));
  ASSERT_FALSE(back->GetState(sfActive));
  // Passive: single lines, no icons, the title centred, the number at the right.
  const std::string h(12, '\xC4');
  EXPECT_EQ(term.RowText(1).substr(0, 30),
            "\xDA" + h.substr(1) + " Back " + h.substr(3) + "1\xC4\xBF");
  EXPECT_EQ(term.CharAt(0, 8), 0xC0);
  EXPECT_EQ(term.AttrAt(0, 1), 0x17);
  // Active: double lines, the close icon at the left, the zoom icon at the right.
  const std::string d(6, '\xCD');
  EXPECT_EQ(term.RowText(1).substr(40, 30),
            "\xC9\xCD[\xFE]" + d + " Front " + d.substr(1) + "2\xCD[\x18]\xCD\xBB");
  EXPECT_EQ(term.CharAt(40, 4), 0xBA);
  EXPECT_EQ(term.AttrAt(40, 1), 0x1F);
  EXPECT_EQ(term.AttrAt(42, 1), 0x1A);
}

TEST_F(FrameTest, TitleCanBeReplaced) {
  TWindow* w = AddWindow({0, 0, 40, 8}, "Biology (1st Quarter)", wnNoNumber);
  term.Then([&] { w->SetTitle("Biology (2nd Quarter)"); });
  term.Then([&] { EXPECT_NE(term.Find(" Biology (1st Quarter) ").x, -1); });
  term.MouseMove({79, 24});
  term.Then([&] { EXPECT_EQ(term.Find(" Biology (2nd Quarter) "), (TPoint{8, 1})); });
  RunScript(term, app);
}

TEST_F(FrameTest, AltNumberSelectsThatWindow) {
  TWindow* one = AddWindow({0, 0, 30, 8}, "One", 1);
  AddWindow({40, 0, 70, 8}, "Two", 2);
  term.Key(kbAlt1);
  term.Then([&] {
    EXPECT_TRUE(one->GetState(sfActive));
    EXPECT_EQ(term.CharAt(0, 1), 0xC9);
  });
  term.Key(kbAlt5);  // no such window: nothing happens
  RunScript(term, app);
  EXPECT_TRUE(one->GetState(sfActive));
}

TEST_F(FrameTest, ViewsDrawOnlyInsideThemselvesAndTheirOwners) {
  TWindow* w = AddWindow({0, 0, 10, 5}, "", wnNoNumber);
  w->Insert(std::make_unique<TSwatch>(TRect(8, 3, 20, 9), 6, 'q'));  // hangs out of the window
  RunScript(term, app);
  EXPECT_EQ(term.CharAt(8, 4), 'q');
  EXPECT_EQ(term.CharAt(9, 4), 'q');
  EXPECT_EQ(term.CharAt(10, 4), 0xB0);  // outside the window: the desktop
  EXPECT_EQ(term.CharAt(8, 6), 0xB0);
}

TEST_F(FrameTest, ViewsInFrontCoverThoseBehind) {
  AddWindow({0, 0, 20, 6}, "Back", 1);
  AddWindow({10, 2, 30, 8}, "Front", 2);
  RunScript(term, app);
  EXPECT_EQ(term.CharAt(10, 3), 0xC9);  // the front window's corner over the back one's body
  EXPECT_EQ(term.CharAt(19, 1), 0xBF);  // the back one's corner where nothing covers it
}

TEST_F(FrameTest, DialogsCastADarkShadowThatKeepsTheCharacters) {
  auto* d = app.DeskTop()->Insert(std::make_unique<TDialog>(TRect(10, 5, 30, 10), "S"));
  ASSERT_TRUE(d->GetState(sfShadow));
  RunScript(term, app);
  // Two columns at the right from one row down, one row below from two columns in.
  for (TPoint p : {TPoint{30, 7}, TPoint{31, 10}, TPoint{12, 11}, TPoint{31, 11}}) {
    EXPECT_EQ(term.AttrAt(p.x, p.y), 0x08) << p.x << "," << p.y;
    EXPECT_EQ(term.CharAt(p.x, p.y), 0xB0);
  }
  for (TPoint p : {TPoint{30, 6}, TPoint{11, 11}, TPoint{32, 8}}) {
    EXPECT_EQ(term.AttrAt(p.x, p.y), 0x71) << p.x << "," << p.y;
  }
}

TEST(ShadowTest, MonochromeHasNoShadows) {
  THeadlessTerminal term(apMonochrome);
  TApplication app(term);
  app.DeskTop()->Insert(std::make_unique<TDialog>(TRect(10, 5, 30, 10), "S"));
  RunScript(term, app);
  EXPECT_EQ(term.AttrAt(30, 7), 0x70);
  EXPECT_TRUE(ShowMarkers);
}

TEST_F(FrameTest, CaretShowsOnTheFocusedViewOnlyWhereNothingCoversIt) {
  TWindow* w = AddWindow({0, 0, 20, 6}, "", 1);
  auto* probe = w->Insert(std::make_unique<TProbeView>(TRect(1, 1, 10, 2), "P", log));
  probe->SetCursor(3, 0);
  probe->ShowCursor();
  term.Then([&] {
    EXPECT_EQ(term.Screen().Caret, (TCaret{{4, 2}, true, false}));
    // A view in front that takes no focus hides the caret of the one behind.
    app.DeskTop()->Insert(std::make_unique<TSwatch>(TRect(2, 1, 12, 4), 1));
    EXPECT_TRUE(probe->GetState(sfFocused));
  });
  term.MouseMove({79, 24});
  term.Then([&] { EXPECT_FALSE(term.Screen().Caret.Visible); });
  RunScript(term, app);
}

}  // namespace
