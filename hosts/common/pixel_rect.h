// Where things on the canvas fall among a window's pixels.
#pragma once

#include <algorithm>

#include "platform/canvas.h"

namespace happo {

// Whole pixels, counted from the top left corner. The right and bottom edges are outside.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }
  PixelRect Intersection(PixelRect other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelRect Union(PixelRect other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  PixelRect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool Overlaps(PixelRect other) const { return !Intersection(other).empty(); }
  bool operator==(const PixelRect&) const = default;
};

// Each edge on the nearest pixel boundary, which keeps it crisp. A hairline keeps one pixel.
PixelRect ToPixels(Rect rect, const Viewport& viewport);

}  // namespace happo
