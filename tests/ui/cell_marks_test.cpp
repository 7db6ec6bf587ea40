// Hot letters and highlighted items carry marks in their cells besides their colours, since in
// the black-and-white and monochrome palettes the colours alone may not set them apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/list_viewer.h"
#include "ui/menu_bar.h"

namespace {

TEST(CellMarks, MarkedTextMarksItsHotLettersAndOtherWritingClearsThem) {
  TDrawBuffer b;
  b.MoveCStr(0, "~O~pen", 0x7170);
  EXPECT_EQ(b[0].Marks, mkHotLetter);
  EXPECT_EQ(b[1].Marks, 0);
  b.AddMarks(0, 3, mkHighlight);
  EXPECT_EQ(b[0].Marks, mkHotLetter | mkHighlight);
  EXPECT_EQ(b[2].Marks, mkHighlight);
  EXPECT_EQ(b[3].Marks, 0);
  b.PutAttribute(0, 0x07);  // a new colour keeps what the cell is
  EXPECT_EQ(b[0].Marks, mkHotLetter | mkHighlight);
  b.MoveChar(0, ' ', 0x07, 4);
  EXPECT_EQ(b[0].Marks, 0);
}

TEST(CellMarks, TheOpenMenusTitleAndItemAreHighlighted) {
  THeadlessTerminal term(apBlackWhite);
  TTestApp app(term);
  app.SetMenuBar(std::make_unique<TMenuBar>(
      TRect(0, 0, 80, 1),
      std::vector<TSubMenu>{{"~F~ile", 0, {{"~O~pen", 200, 0, 0, ""}, {"~S~ave", 201, 0, 0, ""}}},
                            {"~E~dit", 0, {{"~U~ndo", 202, 0, 0, ""}}}}));
  TScreen shown;
  term.Key(kbAltF);
  term.Then([&] { shown = term.Screen(); });
  term.Key(kbEsc);
  term.Key(kbEsc);
  term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
  EXPECT_TRUE(shown.GreyShades);
  const auto marks = [&](const char* text, int offset) {
    const TPoint at = shown.Find(text);
    return shown.At(at.x + offset, at.y).Marks;
  };
  EXPECT_EQ(marks(" File ", 0), mkHighlight);
  EXPECT_EQ(marks(" File ", 1), mkHotLetter | mkHighlight);
  EXPECT_EQ(marks(" File ", 2), mkHighlight);
  EXPECT_EQ(marks(" Edit ", 0), 0);
  EXPECT_EQ(marks(" Edit ", 1), mkHotLetter);
  EXPECT_EQ(marks("Open", 0), mkHotLetter | mkHighlight);
  EXPECT_EQ(marks("Open", 1), mkHighlight);
  EXPECT_EQ(marks("Save", 0), mkHotLetter);
  EXPECT_EQ(marks("Save", 1), 0);
  // The box's border is no part of the item.
  EXPECT_EQ(marks("Open", -2), 0);
}

class TNameList : public TListViewer {
 public:
  TNameList(const TRect& bounds, const char* palette)
      : TListViewer(bounds, 1, nullptr), palette_(palette) {}
  std::string GetText(int item, int) const override { return "name " + std::to_string(item); }
  TPalette GetPalette() const override { return palette_; }

 private:
  std::string palette_;
};

// A list whose highlight shows no colour of its own (the grade sheet's student line) marks none.
TEST(CellMarks, AListMarksItsFocusedItemWhereItShowsAHighlight) {
  for (const char* palette : {"\x1A\x1A\x1B\x1C\x1D", "\x1A\x1A\x1A\x1A\x1D"}) {
    const bool highlighted = palette[2] != palette[0];
    THeadlessTerminal term(apBlackWhite);
    TTestApp app(term);
    TDialog dialog(TRect(0, 0, 40, 10), "List");
    auto* list = dialog.Insert(std::make_unique<TNameList>(TRect(2, 2, 30, 6), palette));
    list->SetRange(3);
    list->FocusItem(1);
    TScreen shown;
    term.Then([&] { shown = term.Screen(); });
    app.DeskTop()->ExecView(&dialog);
    const TPoint one = shown.Find("name 1");
    const TPoint two = shown.Find("name 2");
    for (int x = one.x - 1; x < one.x + 27; ++x) {  // the column, all 28 cells
      EXPECT_EQ(shown.At(x, one.y).Marks, highlighted ? mkHighlight : 0) << x;
    }
    EXPECT_EQ(shown.At(two.x, two.y).Marks, 0);
  }
}

}  // namespace
