/*
 * Moves, resizes, combines and tests rectangles; the methods that change one return it, so calls
 * can be chained.
 */
#include "ui/geometry.h"

#include <algorithm>

TRect& TRect::Move(int dx, int dy) {
  a.x += dx;
  a.y += dy;
  b.x += dx;
  b.y += dy;
  return *this;
}

// Moves both sides outwards: 0..10 grown by 1 becomes -1..11. Negative amounts shrink.
TRect& TRect::Grow(int dx, int dy) {
  a.x -= dx;
  a.y -= dy;
  b.x += dx;
  b.y += dy;
  return *this;
}

// Rectangles that do not overlap leave crossed edges, which IsEmpty reports.
TRect& TRect::Intersect(const TRect& r) {
  a.x = std::max(a.x, r.a.x);
  a.y = std::max(a.y, r.a.y);
  b.x = std::min(b.x, r.b.x);
  b.y = std::min(b.y, r.b.y);
  return *this;
}

TRect& TRect::Union(const TRect& r) {
  a.x = std::min(a.x, r.a.x);
  a.y = std::min(a.y, r.a.y);
  b.x = std::max(b.x, r.b.x);
  b.y = std::max(b.y, r.b.y);
  return *this;
}

bool TRect::Contains(TPoint p) const {
  return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
}

bool TRect::IsEmpty() const {
  return a.x >= b.x || a.y >= b.y;
}
