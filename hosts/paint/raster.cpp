#include "hosts/paint/raster.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace happo {
namespace {

bool IsOpaque(Pixel pixel) { return pixel >> 24 == 255; }

void PaintSpan(Pixel* row, int begin, int end, Pixel pixel) {
  if (pixel == 0 || begin >= end) return;
  if (IsOpaque(pixel)) {
    std::fill(row + begin, row + end, pixel);
  } else {
    for (int x = begin; x < end; ++x) row[x] = Over(pixel, row[x]);
  }
}

// How far a pixel's centre lies inside the box's outline. Outside, it is negative.
float Depth(const Easel::Box& box, int x, int y) {
  const float across = std::min(x - box.rect.left, box.rect.right - 1 - x) + 0.5f;
  const float down = std::min(y - box.rect.top, box.rect.bottom - 1 - y) + 0.5f;
  const float dx = box.radius - across, dy = box.radius - down;
  if (dx <= 0 || dy <= 0) return std::min(across, down);
  return box.radius - std::sqrt(dx * dx + dy * dy);
}

std::uint32_t Coverage(float depth) { return std::clamp(depth + 0.5f, 0.f, 1.f) * 255 + 0.5f; }

Pixel Multiply(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((pixel >> shift & 255) * (tint >> shift & 255) + 255) >> 8 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

// Where a row of a box's left corner starts to be inked, and where it is past the rim, whole.
struct Ends {
  int ink, inside;
};

// How far across a row, `down` from the box's edge, Depth() comes to `depth`, on the left half;
// past the corner's reach if it never does.
float Reach(const Easel::Box& box, float down, float depth) {
  const float never = std::max(box.radius, box.rim_width) + 2;
  const float dy = box.radius - down, reach = box.radius - depth;
  if (dy <= 0) return down >= depth ? depth : never;  // a straight edge
  if (reach < dy) return never;
  return box.radius - std::sqrt(reach * reach - dy * dy);
}

// A pixel to spare on either side, for the rounding of Coverage().
Ends CornerEnds(const Easel::Box& box, float down) {
  const int left = box.rect.left;
  return {left + static_cast<int>(std::floor(Reach(box, down, -0.5f) - 0.5f)) - 1,
          left + static_cast<int>(std::ceil(Reach(box, down, box.rim_width + 0.5f) - 0.5f)) + 1};
}

}  // namespace

void PaintBox(Bitmap& target, PixelRect clip, const Easel::Box& box) {
  const PixelRect rect = box.rect, area = rect.Intersection(clip);
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel fill = ToPixel(Mix(box.top, box.bottom, (y - rect.top + 0.5f) / rect.height()));
    const Pixel rim = Over(ToPixel(box.rim), fill);
    const auto shade = [&](int x) {
      const float depth = Depth(box, x, y);
      const std::uint32_t inner = Coverage(depth - box.rim_width);
      return Scale(fill, inner) + Scale(rim, Coverage(depth) - inner);
    };

    // Only the ends of a row vary; between them it is one colour.
    const int down = std::min(y - rect.top, rect.bottom - 1 - y);
    const bool in_corner = down < box.radius;
    const int margin = std::ceil(std::max(in_corner ? box.radius : 0, box.rim_width));
    const int begin = std::clamp(rect.left + margin, area.left, area.right);
    const int end = std::clamp(rect.right - margin, begin, area.right);
    Pixel* row = target.row(y);
    // In a corner's row, the end is clear up to its curve and one colour past the rim's inner edge,
    // both mirrored on the right. Within a pixel of either, each pixel is shaded.
    Ends ends{rect.left, rect.left + margin};
    if (in_corner && margin <= rect.width() / 2) ends = CornerEnds(box, down + 0.5f);
    const auto mirrored = [&rect](int x) { return rect.left + rect.right - x; };
    const auto clamped = [&area](int x) { return std::clamp(x, area.left, area.right); };
    const int left_ink = clamped(std::min(ends.ink, begin)), left_inside = clamped(ends.inside);
    for (int x = left_ink; x < std::min(left_inside, begin); ++x) row[x] = Over(shade(x), row[x]);
    if (left_inside < begin) PaintSpan(row, left_inside, begin, shade(left_inside));
    PaintSpan(row, begin, end, shade(begin));
    const int right_inside = std::max(clamped(mirrored(ends.inside)), end);
    const int right_ink = std::max(clamped(mirrored(ends.ink)), right_inside);
    if (end < right_inside) PaintSpan(row, end, right_inside, shade(end));
    for (int x = right_inside; x < right_ink; ++x) row[x] = Over(shade(x), row[x]);
  }
}

void PaintBitmap(Bitmap& target, PixelRect clip, const Bitmap& source, int left, int top,
                 Color tint) {
  const PixelRect area =
      clip.Intersection({left, top, left + source.width(), top + source.height()});
  if (area.empty()) return;
  const Pixel factor = ToPixel(tint);
  const int width = area.width();
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = source.row(y - top) + (area.left - left);
    Pixel* to = target.row(y) + area.left;
    if (tint != White) {
      for (int x = 0; x < width; ++x) to[x] = Over(Multiply(from[x], factor), to[x]);
    } else if (IsOpaque(std::reduce(from, from + width, ~Pixel{}, std::bit_and()))) {
      std::copy_n(from, width, to);
    } else {
      for (int x = 0; x < width; ++x) to[x] = Over(from[x], to[x]);
    }
  }
}

}  // namespace happo
