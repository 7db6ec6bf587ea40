// The caret follows the focus: it stands on the focused item of the view in front, shown where
// the view asks for it (a field, a radio button) and hidden but in place elsewhere, so that
// screen readers and magnifiers follow the focus through lists, buttons and menus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/keys.h"
#include "ui/list_viewer.h"
#include "ui/menu_bar.h"
#include "ui/radio_buttons.h"
#include "ui/scroll_bar.h"

namespace {

class TNameList : public TListViewer {
 public:
  TNameList(const TRect& bounds, int numCols) : TListViewer(bounds, numCols, nullptr) {}
  std::string GetText(int item, int) const override { return "name " + std::to_string(item); }
};

struct TCaretCase {
  const char* What;
  std::vector<uint16_t> Keys;  // after the dialog opens on its first control
  std::string At;              // the text the caret stands on, or at the start of
  int Offset;                  // cells from the start of that text
  bool Visible;
};

// A dialog of a list of two columns, a radio group, a field and two buttons, in Tab order.
TEST(CaretTest, StandsOnTheFocusedItemOfEachControl) {
  const TCaretCase cases[] = {
      {"the first item of a list", {}, "name 0", 0, false},
      {"the item moved to", {kbDown, kbDown}, "name 2", 0, false},
      {"an item of the second column", {kbRight}, "name 4", 0, false},
      {"the radio button of the highlighted choice", {kbTab, kbDown}, "(\x07) Later", 1, true},
      {"a field, after its text", {kbTab, kbTab}, "abc", 3, true},
      {"a button, its first letter", {kbTab, kbTab, kbTab}, "OK", 0, false},
      {"the next button", {kbTab, kbTab, kbTab, kbTab}, "Cancel", 0, false},
  };
  for (const TCaretCase& c : cases) {
    THeadlessTerminal term;
    TTestApp app(term);
    TDialog dialog(TRect(0, 0, 60, 16), "Caret");
    dialog.Options |= ofCentered;
    auto* list = dialog.Insert(std::make_unique<TNameList>(TRect(2, 2, 40, 6), 2));
    list->SetRange(8);
    dialog.Insert(std::make_unique<TRadioButtons>(TRect(2, 7, 30, 9),
                                                  std::vector<std::string>{"~N~ow", "~L~ater"}));
    auto* field = dialog.Insert(std::make_unique<TInputLine>(TRect(2, 10, 20, 11), 10));
    const char text[11] =
        "\x03"
        "abc";
    field->SetData(text);
    dialog.Insert(std::make_unique<TButton>(TRect(30, 12, 40, 14), "OK", cmOK, bfDefault));
    dialog.Insert(std::make_unique<TButton>(TRect(42, 12, 52, 14), "Cancel", cmCancel, bfNormal));
    list->Select();
    for (uint16_t key : c.Keys) term.Key(key);
    TCaret caret;
    TPoint at;
    term.Then([&] {
      caret = term.Screen().Caret;
      at = term.Find(c.At);
    });
    app.DeskTop()->ExecView(&dialog);
    ASSERT_NE(at, (TPoint{-1, -1})) << c.What;
    EXPECT_EQ(caret.Where, at + TPoint({c.Offset, 0})) << c.What;
    EXPECT_EQ(caret.Visible, c.Visible) << c.What;
  }
}

TEST(CaretTest, StandsOnTheHighlightedTitleAndItemOfAnOpenMenu) {
  THeadlessTerminal term;
  TTestApp app(term);
  app.SetMenuBar(std::make_unique<TMenuBar>(
      TRect(0, 0, 80, 1),
      std::vector<TSubMenu>{
          {"~F~ile", 0, {{"~O~pen", 200, 0, 0, ""}, MenuSeparator(), {"~S~ave", 201, 0, 0, ""}}},
          {"~E~dit", 0, {}}}));
  std::vector<std::pair<TPoint, TPoint>> seen;  // the caret, and where the text is
  const auto look = [&](const char* text) {
    term.Then([&, text] { seen.push_back({term.Screen().Caret.Where, term.Find(text)}); });
  };
  term.Key(kbAltF);
  look("Open");
  term.Key(kbDown);  // over the separator
  look("Save");
  term.Key(kbRight);  // a title without a box of items
  look("Edit");
  term.Key(kbEsc);
  term.Then([&] { app.PutEvent(TEvent::MakeCommand(cmQuit)); });
  app.Run();
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [caret, text] : seen) EXPECT_EQ(caret, text);
  EXPECT_FALSE(term.Screen().Caret.Visible);
}

}  // namespace
