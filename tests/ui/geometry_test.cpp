/*
 * Checks TRect arithmetic on half-open rectangles: the right and bottom edges lie outside, so
 * width and height are plain differences and rectangles that merely touch have an empty
 * intersection.
 */
#include "ui/geometry.h"

#include <gtest/gtest.h>

TEST(GeometryTest, MoveAndGrowKeepExclusiveEdges) {
  TRect r(2, 3, 10, 5);
  r.Move(1, -1);
  EXPECT_EQ(r, TRect(3, 2, 11, 4));
  // Each side moves outward by one, so the width goes from 8 to 10 and the height from 2 to 4.
  r.Grow(1, 1);
  EXPECT_EQ(r, TRect(2, 1, 12, 5));
  EXPECT_EQ(r.Width(), 10);
  EXPECT_EQ(r.Height(), 4);
}

TEST(GeometryTest, IntersectAndUnion) {
  struct Case {
    TRect A, B, Meet, Join;
    bool Empty;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, false},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}, false},
      {{0, 0, 5, 5},
       {5, 0, 9, 5},
       {5, 0, 5, 5},
       {0, 0, 9, 5},
       true},  // touching edges share no cell
  };
  for (const Case& c : cases) {
    TRect meet = c.A;
    meet.Intersect(c.B);
    EXPECT_EQ(meet, c.Meet);
    EXPECT_EQ(meet.IsEmpty(), c.Empty);
    TRect join = c.A;
    EXPECT_EQ(join.Union(c.B), c.Join);
  }
}

TEST(GeometryTest, ContainsExcludesRightAndBottom) {
  const TRect r(1, 1, 4, 3);
  EXPECT_TRUE(r.Contains({1, 1}));
  EXPECT_TRUE(r.Contains({3, 2}));
  EXPECT_FALSE(r.Contains({4, 2}));
  EXPECT_FALSE(r.Contains({3, 3}));
  EXPECT_FALSE(r.Contains({0, 1}));
}
