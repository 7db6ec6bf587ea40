/*
 * Drives a list viewer by keyboard, mouse and scroll bar and checks the focused item, the first
 * item shown and the bar's value, which have to agree. Items fill the columns from top to bottom,
 * so a step to the side is worth one column of rows. The benches set a range and a start item,
 * queue the input on the terminal and run the dialog; checks queued with Then look at the state
 * between two inputs.
 */
#include "ui/list_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "ui/keys.h"
#include "ui/scroll_bar.h"

namespace {

// Items named by their number, so the screen shows which item stands where.
class TNumberList : public TListViewer {
 public:
  using TListViewer::TListViewer;

  // maxLen must not be negative: as a size_t it would become a huge length and the text would not
  // be cut at all.
  std::string GetText(int item, int maxLen) const override {
    return ("Item " + std::to_string(item)).substr(0, static_cast<size_t>(maxLen));
  }
};

// A dialog holding one list and its position bar; the bar stands below a multi-column list, as
// in the grade sheet, or beside a one-column list, as in the pick lists.
struct TListBench : TDialogBench {
  TListBench(int cols, int rows, int width, int range) {
    // For 15 rows of width 73 the list covers columns 2 to 74 and its bar columns 1 to 75 on row
    // 16, one cell more at either end. A one-column list of width 20 has its bar in column 22.
    const TRect listBounds(2, 1, 2 + width, 1 + rows);
    const TRect barBounds = cols > 1 ? TRect(1, 1 + rows, 3 + width, 2 + rows)
                                     : TRect(2 + width, 1, 3 + width, 1 + rows);
    // The new dialog has to be in place before the first Add, so that the bar and the list go into
    // it.
    dialog = std::make_unique<TDialog>(TRect(0, 0, 78, 21), "");
    bar = Add(std::make_unique<TScrollBar>(barBounds));
    list = Add(std::make_unique<TNumberList>(listBounds, cols, bar));
    list->SetRange(range);
  }

  TScrollBar* bar;
  TNumberList* list;
};

TEST(ListViewerTest, ColumnsRunDownAndDividersStandInTheirLastPosition) {
  // The score pane: 73 wide, 15 rows, two columns of 37.
  TListBench b(2, 15, 73, 40);
  // Item 16 is the second one of the second column (16 - 15 = 1), so the colour checks below look
  // at row 2.
  b.list->FocusItem(16);
  b.Exec();
  // A column is width / columns + 1 wide, here 73 / 2 + 1 = 37. The second column therefore starts
  // at 2 + 37 = 39, and the first divider stands just before it, at 38.
  EXPECT_EQ(b.list->ColWidth(), 37);
  EXPECT_EQ(b.Text(2, 1, 9), " Item 0  ");
  EXPECT_EQ(b.Text(2, 15, 9), " Item 14 ");
  EXPECT_EQ(b.Text(39, 1, 9), " Item 15 ");
  EXPECT_EQ(b.Char(38, 1), 0xB3);
  EXPECT_EQ(b.Char(38, 15), 0xB3);
  EXPECT_EQ(b.Attr(38, 1), b.Role(29));
  // The divider of the last column falls just outside the view.
  EXPECT_NE(b.Char(75, 1), 0xB3);
  EXPECT_EQ(b.Attr(40, 2), b.Role(27));  // the focused item, in the active dialog
  EXPECT_EQ(b.Attr(2, 2), b.Role(26));
  EXPECT_EQ(b.Attr(73, 2), b.Role(27));  // the bar spans the column but not the divider
}

TEST(ListViewerTest, KeysMoveTheFocusWithinTheRange) {
  struct Case {
    const char* What;
    int Cols, Rows, Range, Start;
    uint16_t Key;
    int Focused, Top;
  };
  // One column scrolls just far enough: focusing item 15 with ten rows makes 6 the top, which is
  // where Home then goes. Several columns scroll by whole columns: Right from 20 gives 35, and the
  // top becomes 15. End goes to top + rows * columns - 1, or to the last item if that is nearer.
  const Case cases[] = {
      {"Down", 1, 10, 12, 0, kbDown, 1, 0},
      {"Down past the page scrolls by one", 1, 10, 12, 9, kbDown, 10, 1},
      {"Up at the first stays", 1, 10, 12, 0, kbUp, 0, 0},
      {"Down at the last stays", 1, 10, 12, 11, kbDown, 11, 2},
      {"PgDn by a page", 1, 10, 30, 0, kbPgDn, 10, 1},
      {"PgDn clamped to the last", 1, 10, 12, 5, kbPgDn, 11, 2},
      {"PgUp clamped to the first", 1, 10, 12, 5, kbPgUp, 0, 0},
      {"End to the last shown", 1, 10, 30, 3, kbEnd, 9, 0},
      {"End clamped to the range", 1, 10, 4, 1, kbEnd, 3, 0},
      {"Home to the first shown", 1, 10, 30, 15, kbHome, 6, 6},
      {"Ctrl-PgDn to the last item", 1, 10, 30, 0, kbCtrlPgDn, 29, 20},
      {"Ctrl-PgUp to the first item", 1, 10, 30, 25, kbCtrlPgUp, 0, 0},
      {"Left in one column is not the list's", 1, 10, 30, 5, kbLeft, 5, 0},
      {"Right across columns", 2, 15, 40, 3, kbRight, 18, 0},
      {"Right into a third column scrolls by a column", 2, 15, 40, 20, kbRight, 35, 15},
      {"Right clamped to the last", 2, 15, 20, 10, kbRight, 19, 0},
      {"Left across columns", 2, 15, 40, 18, kbLeft, 3, 0},
      {"PgDn by rows times columns", 2, 15, 60, 2, kbPgDn, 32, 15},
      {"End on a two-column page", 2, 15, 60, 2, kbEnd, 29, 0},
      {"End clamped to the last assignment", 2, 15, 20, 2, kbEnd, 19, 0},
      {"Down from the last row of the second column", 2, 15, 40, 29, kbDown, 30, 15},
      {"Ctrl-E", 1, 10, 12, 4, kbCtrlE, 3, 0},
      {"Ctrl-X", 1, 10, 12, 4, kbCtrlX, 5, 0},
      {"Ctrl-S", 2, 15, 40, 18, kbCtrlS, 3, 0},
      {"Ctrl-D", 2, 15, 40, 3, kbCtrlD, 18, 0},
      {"Ctrl-R", 1, 10, 30, 15, kbCtrlR, 5, 5},
      {"Ctrl-C", 1, 10, 30, 0, kbCtrlC, 10, 1},
      {"Ctrl-A", 1, 10, 30, 15, kbCtrlA, 6, 6},
      {"Ctrl-F", 1, 10, 30, 3, kbCtrlF, 9, 0},
      {"keys on an empty list", 1, 10, 0, 0, kbDown, 0, 0},
  };
  for (const Case& c : cases) {
    TListBench b(c.Cols, c.Rows, c.Cols > 1 ? 73 : 20, c.Range);
    // This also sets the top item the key starts from; starting at 11 of 12 with ten rows gives
    // top 2.
    b.list->FocusItem(c.Start);
    b.term.Key(c.Key);
    b.term.Then([&] {
      EXPECT_EQ(b.list->Focused(), c.Focused) << c.What;
      EXPECT_EQ(b.list->TopItem(), c.Top) << c.What;
      // The bar holds the focused item, not the top one, so it has to follow even when nothing
      // scrolls.
      EXPECT_EQ(b.bar->Value(), c.Focused) << c.What;
    });
    b.Exec();
  }
}

TEST(ListViewerTest, PositionBarStepsFollowTheShape) {
  struct Case {
    int Cols, Rows, Width;
    int ArStep, PgStep;
  };
  // One column gives an arrow step of 1 and a page step of rows - 1; several give rows and rows *
  // columns, so 3 by 4 has 4 and 12. The bar's page in one column is thus one less than the PgDn
  // key's, which moves by all ten rows.
  const Case cases[] = {
      {1, 1, 31, 1, 0}, {1, 10, 20, 1, 9}, {2, 15, 73, 15, 30}, {3, 4, 30, 4, 12}};
  for (const Case& c : cases) {
    TListBench b(c.Cols, c.Rows, c.Width, 40);
    EXPECT_EQ(b.bar->ArStep(), c.ArStep) << c.Cols << "x" << c.Rows;
    EXPECT_EQ(b.bar->PgStep(), c.PgStep) << c.Cols << "x" << c.Rows;
    EXPECT_EQ(b.bar->Min(), 0);
    EXPECT_EQ(b.bar->Max(), 39);
  }
}

// As the grade sheet's score pane takes more rows and columns in a larger window.
TEST(ListViewerTest, ANewShapeKeepsTheFocusedItemInViewAndTheStepsFollowIt) {
  struct Case {
    const char* What;
    int Cols, Rows, Width, Focus;
    int NewCols, NewRows, NewWidth;
    int Top, ArStep, PgStep;
    TPoint Cursor;
  };
  // Item 40 in columns of 30 rows is row 10 of the second column, and the cursor's x is 37 + 1,
  // past the leading blank. With a third column the top stays 15, and 40 - 15 = 25 is again row 10
  // of the second. Item 9 in five rows needs top 5 and stands on row 4.
  const Case cases[] = {
      {"two columns, twice the rows", 2, 15, 73, 40, 2, 30, 73, 0, 30, 60, {38, 10}},
      {"a third column", 2, 15, 73, 40, 3, 15, 109, 15, 15, 45, {38, 10}},
      {"one column, fewer rows", 1, 10, 20, 9, 1, 5, 20, 5, 1, 4, {1, 4}},
  };
  for (const Case& c : cases) {
    TListBench b(c.Cols, c.Rows, c.Width, 60);
    b.list->FocusItem(c.Focus);
    const TPoint at = b.list->Origin;
    // The bounds change before the column count, and the results are checked after both, since
    // column width and steps depend on the two together.
    b.list->ChangeBounds({at, at + TPoint{c.NewWidth, c.NewRows}});
    b.list->SetNumCols(c.NewCols);
    EXPECT_EQ(b.list->ColWidth(), c.Cols > 1 ? 37 : 21) << c.What;
    EXPECT_EQ(b.list->Focused(), c.Focus) << c.What;
    EXPECT_EQ(b.list->TopItem(), c.Top) << c.What;
    EXPECT_EQ(b.bar->ArStep(), c.ArStep) << c.What;
    EXPECT_EQ(b.bar->PgStep(), c.PgStep) << c.What;
    EXPECT_EQ(b.list->Cursor, c.Cursor) << c.What;
  }
}

TEST(ListViewerTest, SetRangeKeepsTheFocusedItemOnlyWhileInRange) {
  TListBench b(1, 10, 20, 30);
  b.list->FocusItem(12);
  // Item 12 is the last of 13 and stays; with a range of 12 it is gone, and the focus returns to 0
  // instead of moving to the nearest item, 11.
  b.list->SetRange(13);
  EXPECT_EQ(b.list->Focused(), 12);
  b.list->SetRange(12);
  EXPECT_EQ(b.list->Focused(), 0);
  EXPECT_EQ(b.list->TopItem(), 0);
  EXPECT_EQ(b.bar->Value(), 0);
  EXPECT_EQ(b.bar->Max(), 11);
  b.list->SetRange(0);
  // An empty list has a maximum of 0, not range - 1 = -1.
  EXPECT_EQ(b.bar->Max(), 0);
}

TEST(ListViewerTest, ColoursFollowTheSelection) {
  TListBench b(1, 5, 20, 10);
  // Added last, this list starts with the focus; it has no bar, which a viewer must accept.
  auto* other = b.Add(std::make_unique<TNumberList>(TRect(30, 1, 50, 6), 1, nullptr));
  other->SetRange(3);
  b.list->FocusItem(1);
  b.term.Then([&] {
    // The first list is not the selected view: its text and its focused item go inactive.
    EXPECT_EQ(b.Attr(3, 1), b.Role(26));
    EXPECT_EQ(b.Attr(3, 2), b.Role(28));
    EXPECT_EQ(b.Attr(31, 1), b.Role(27));
  });
  b.term.Key(kbShiftTab);
  b.term.Then([&] {
    EXPECT_EQ(b.Attr(3, 2), b.Role(27));
    EXPECT_EQ(b.Attr(31, 1), b.Role(28));
  });
  b.Exec();
  EXPECT_NE(b.Role(27), b.Role(28));
}

// Records what the dialog hears from its list.
class TListenerDialog : public TDialog {
 public:
  using TDialog::TDialog;

  // Notes the focused item at the moment of the broadcast, taken from the list whose pointer comes
  // with the message, and then lets the dialog handle the event as usual.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) {
      chosen.push_back(static_cast<TListViewer*>(event.Message.InfoPtr)->Focused());
    }
    TDialog::HandleEvent(event);
  }

  std::vector<int> chosen;
};

TEST(ListViewerTest, MouseFocusesDragsAndDoubleClickChooses) {
  TListBench b(1, 5, 20, 10);
  auto listener = std::make_unique<TListenerDialog>(TRect(0, 0, 78, 21), "");
  // Taken before the move below, which leaves listener empty.
  TListenerDialog* d = listener.get();
  // Assigning here destroys the bench's first dialog, so b.bar and b.list must be set anew before
  // they are used.
  b.dialog = std::move(listener);
  b.bar = b.Add(std::make_unique<TScrollBar>(TRect(22, 1, 23, 6)));
  b.list = b.Add(std::make_unique<TNumberList>(TRect(2, 1, 22, 6), 1, b.bar));
  b.list->SetRange(10);
  // Row 3 of the dialog is row 2 of the list, which starts at row 1, so with top 0 this is item 2.
  b.term.Click(b.Global(5, 3));
  b.term.Then([&] { EXPECT_EQ(b.list->Focused(), 2); });
  b.term.MouseDown(b.Global(5, 1));
  b.term.MouseMove(b.Global(5, 4));
  b.term.MouseUp(b.Global(5, 4));
  b.term.Then([&] { EXPECT_EQ(b.list->Focused(), 3); });
  // Held below the list, the auto events scroll on.
  b.term.MouseDown(b.Global(5, 5));
  // The press on the last row focused item 4; two auto events below the list go on to 5 and 6, and
  // five rows then need top 2.
  b.term.MouseAuto(b.Global(5, 7));
  b.term.MouseAuto(b.Global(5, 7));
  b.term.MouseUp(b.Global(5, 7));
  b.term.Then([&] {
    EXPECT_EQ(b.list->Focused(), 6);
    EXPECT_EQ(b.list->TopItem(), 2);
  });
  // Row 1 of the list with top 2 is item 3. The double click chooses it and Space chooses it
  // again, hence the two entries.
  b.term.DoubleClick(b.Global(5, 2));
  b.term.Key(kbSpace);
  b.Exec();
  EXPECT_EQ(b.term.Pending(), 0u);
  EXPECT_EQ(d->chosen, (std::vector<int>{3, 3}));
}

TEST(ListViewerTest, ScrollBarMovesTheFocusAndAClickOnItSelectsTheList) {
  TListBench b(2, 15, 73, 40);
  // Added last to take the focus away from b.list, so that the check on Current shows the bar gave
  // it back.
  auto* first = b.Add(std::make_unique<TNumberList>(TRect(2, 18, 20, 19), 1, nullptr));
  first->SetRange(1);
  // Dragging the thumb from the left end to the right end focuses the last item, and touching
  // the bar takes the focus to its list.
  b.term.MouseDown(b.Global(2, 16));
  b.term.MouseMove(b.Global(40, 16));
  b.term.MouseMove(b.Global(75, 16));
  b.term.MouseUp(b.Global(75, 16));
  b.term.Then([&] {
    EXPECT_EQ(b.dialog->Current(), b.list);
    EXPECT_EQ(b.list->Focused(), 39);
    EXPECT_EQ(b.list->TopItem(), 15);
  });
  // The left arrow moves a column back, the page area left of the thumb a page.
  b.term.Click(b.Global(1, 16));
  b.term.Then([&] { EXPECT_EQ(b.list->Focused(), 24); });
  // A page is 2 * 15 = 30, more than the 24 items before the focus, so it stops at 0.
  b.term.Click(b.Global(10, 16));
  b.term.Then([&] { EXPECT_EQ(b.list->Focused(), 0); });
  b.Exec();
}

}  // namespace
