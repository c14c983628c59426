// Points and rectangles. Everywhere in the game the origin is at the bottom left and y points up.
#pragma once

#include <algorithm>
#include <cmath>

// A point, an offset or a size, cheap enough to pass by value. The operators work on each axis
// alone, so the product of two vectors is another vector, not a dot product: {2, 3} * {4, 5} is
// {8, 15}.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }

  float Length() const { return std::hypot(x, y); }
};

// `t` is not clamped: from 10 to 20, 0.5 gives 15 and 1.5 gives 25.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  // A size of {40, 20} around {100, 50} gives the corner {80, 40}.
  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }

  constexpr float Right() const { return x + w; }
  constexpr float Top() const { return y + h; }
  constexpr Vec2 Size() const { return {w, h}; }
  constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
  // on the edge between two neighbours lies in just one of them.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
  // A negative `by` shrinks it, and past half a side the result counts as empty.
  constexpr Rect Grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }

  // {0, 0, 10, 10} and {6, 4, 10, 10} share {6, 4, 4, 6}. Rectangles that do not meet give a side
  // of 0 rather than a negative one.
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Top(), other.Top()) - bottom)};
  }
};

// The screen, in the units of every layout. The window scales it and letterboxes.
inline constexpr Rect kScreen{0, 0, 720, 1280};
