/*
 * Compares the cells CellsToDraw returns with the cells that really differ between two screens.
 * Most checks are rows of a table: each copies the held screen, writes a few cells into the copy
 * and expects the changed places back in a fixed order. The other two give it no held screen, or
 * one of another size, and expect the whole shown screen.
 */
#include "terminal/screen_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TChange {
  TPoint Where;
  TCell Cell;
};

// Drawn lists places row by row, whatever the order of Changes: RowByRow writes (5,9), (70,2),
// (1,9) and expects (70,2), (1,9), (5,9).
struct TCase {
  std::string Name;
  std::vector<TChange> Changes;  // made to the shown screen, which starts as the held one
  std::vector<TPoint> Drawn;
};

void PrintTo(const TCase& c, std::ostream* os) {
  *os << c.Name;
}

// What the terminal holds: a blue desktop with a word on it.
TScreen Held() {
  TScreen screen;
  screen.Fill({0xB1, 0x17});
  screen.At(10, 3) = {'H', 0x70};
  screen.At(11, 3) = {'i', 0x70};
  return screen;
}

class CellsToDrawTable : public testing::TestWithParam<TCase> {};

TEST_P(CellsToDrawTable, EveryChangedCellAndNoOther) {
  const TScreen held = Held();
  TScreen shown = held;
  for (const TChange& change : GetParam().Changes)
    shown.At(change.Where.x, change.Where.y) = change.Cell;
  EXPECT_EQ(CellsToDraw(&held, shown), GetParam().Drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellsToDrawTable,
    testing::Values(
        TCase{"NothingChanged", {}, {}},
        TCase{"SameCellWrittenAgain", {{{10, 3}, {'H', 0x70}}}, {}},
        TCase{"CharacterAlone", {{{10, 3}, {'h', 0x70}}}, {{10, 3}}},
        TCase{"ColourAlone", {{{11, 3}, {'i', 0x1F}}}, {{11, 3}}},
        TCase{"BackgroundAlone", {{{40, 12}, {0xB1, 0x47}}}, {{40, 12}}},
        TCase{"Corners", {{{79, 24}, {'z', 0x17}}, {{0, 0}, {0xB1, 0x71}}}, {{0, 0}, {79, 24}}},
        TCase{"RowByRow",
              {{{5, 9}, {'b', 0x17}}, {{70, 2}, {'a', 0x17}}, {{1, 9}, {0xB1, 0x07}}},
              {{70, 2}, {1, 9}, {5, 9}}}),
    [](const auto& instance) { return instance.param.Name; });

TEST(CellsToDraw, EveryCellWhileTheTerminalIsUnknown) {
  const std::vector<TPoint> drawn = CellsToDraw(nullptr, Held());
  // The last place checked is (79,24), so this is 80 x 25, or 2000 places, and index 80 begins the
  // second row.
  ASSERT_EQ(drawn.size(), static_cast<size_t>(TScreen::LeastWidth * TScreen::LeastHeight));
  EXPECT_EQ(drawn.front(), (TPoint{0, 0}));
  EXPECT_EQ(drawn[TScreen::LeastWidth], (TPoint{0, 1}));
  EXPECT_EQ(drawn.back(), (TPoint{79, 24}));
}

// A change of size leaves the cells the terminal holds anywhere: every cell is drawn anew.
TEST(CellsToDraw, EveryCellOfTheNewSizeWhenTheSizeChanged) {
  // One size larger and one smaller than the held screen: 200 x 60 must give 12000 places ending
  // at (199,59), 70 x 20 must give 1400 ending at (69,19).
  for (const TPoint size : {TPoint{200, 60}, TPoint{70, 20}}) {
    TScreen shown(size);
    const TScreen held = Held();
    const std::vector<TPoint> drawn = CellsToDraw(&held, shown);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(size.x * size.y)) << size.x;
    EXPECT_EQ(drawn.back(), size - TPoint({1, 1}));
  }
}

}  // namespace
