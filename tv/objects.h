// Points and rectangles in character cells, the framework's geometry.
#pragma once
#include <algorithm>

struct TPoint {
  int x = 0, y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint& operator+=(const TPoint& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  TPoint& operator-=(const TPoint& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  friend TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
  friend TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }
};

// A rectangle from a (inclusive) to b (exclusive).
struct TRect {
  TPoint a, b;
  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

  friend bool operator==(const TRect&, const TRect&) = default;
  TRect& Move(int dx, int dy) {
    a.x += dx;
    a.y += dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  TRect& Grow(int dx, int dy) {
    a.x -= dx;
    a.y -= dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  // Becomes the intersection with r (empty when they do not overlap).
  TRect& Intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x);
    a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x);
    b.y = std::min(b.y, r.b.y);
    return *this;
  }
  // Becomes the smallest rectangle holding both.
  TRect& Union(const TRect& r) {
    a.x = std::min(a.x, r.a.x);
    a.y = std::min(a.y, r.a.y);
    b.x = std::max(b.x, r.b.x);
    b.y = std::max(b.y, r.b.y);
    return *this;
  }
  bool Contains(const TPoint& p) const {
    return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
  }
  bool Empty() const { return a.x >= b.x || a.y >= b.y; }
};
