/*
 * Rounds a canvas rectangle's corners to the window's pixel boundaries.
 */
#include "hosts/common/pixel_rect.h"

#include "platform/rules/numbers.h"

namespace happo {

PixelRect ToPixels(Rect rect, const Viewport& viewport) {
  if (rect.empty()) return {};
  const auto nearest = [](float edge) { return TruncateToInt(std::floor(edge + 0.5f)); };
  const Vec2 from = viewport.ToWindow({rect.x, rect.top()});
  const Vec2 to = viewport.ToWindow({rect.right(), rect.y});
  const int left = nearest(from.x), top = nearest(from.y);
  // Edges at 10.2 and 10.4 both round to 10, so the right becomes 11.
  return {left, top, std::max(nearest(to.x), left + 1), std::max(nearest(to.y), top + 1)};
}

}  // namespace happo
