#pragma once

// Points and rectangles in cells. A rectangle's right and bottom edges are exclusive, so its
// width is right - left and an empty rectangle has no cells at all.
struct TPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint operator+(const TPoint& p) const { return {x + p.x, y + p.y}; }
  TPoint operator-(const TPoint& p) const { return {x - p.x, y - p.y}; }
};

struct TRect {
  TPoint a;  // left, top
  TPoint b;  // right, bottom (exclusive)

  TRect() = default;
  TRect(int left, int top, int right, int bottom) : a{left, top}, b{right, bottom} {}
  TRect(TPoint topLeft, TPoint bottomRight) : a(topLeft), b(bottomRight) {}

  friend bool operator==(const TRect&, const TRect&) = default;

  TRect& Move(int dx, int dy);
  TRect& Grow(int dx, int dy);
  TRect& Intersect(const TRect& r);
  TRect& Union(const TRect& r);
  bool Contains(TPoint p) const;
  bool IsEmpty() const;
  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }
};
