// Points and rectangles on the canvas, whose origin is its centre and whose y points up.
#pragma once

#include <algorithm>

namespace happo {

struct Vec2 {
  float x = 0, y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  // Exact, with no tolerance.
  bool operator==(const Vec2&) const = default;
};

// The order matters wherever the four are given in braces: clockwise from the top.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
  bool operator==(const Insets&) const = default;
};

struct Rect {
  float x = 0, y = 0;  // the lower left corner
  float width = 0, height = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  // A negative size counts as empty too, as Inset can produce one.
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  // The left and bottom edges are inside, the right and top ones outside, so a point on the edge
  // shared by two neighbours belongs to just one of them.
  constexpr bool Contains(Vec2 p) const {
    return x <= p.x && p.x < right() && y <= p.y && p.y < top();
  }
  // All edges count as inside here, so a rectangle contains itself.
  constexpr bool Contains(Rect other) const {
    return x <= other.x && other.right() <= right() && y <= other.y && other.top() <= top();
  }
  // Not clamped: 30 off each side of a width of 50 leaves -10.
  constexpr Rect Inset(Insets by) const {
    return {x + by.left, y + by.bottom, width - by.left - by.right, height - by.top - by.bottom};
  }
  constexpr Rect Inset(float by) const { return Inset({by, by, by, by}); }
  // Rectangles that do not meet give a size of 0, never less: x from 0 to 10 against 20 to 30
  // gives a left of 20 and a width of 0.
  constexpr Rect Intersection(Rect other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace happo
