/*
 * Fits the canvas into a window by scale, then height, then bars, and keeps only the part of the
 * unsafe edges that the bars leave uncovered.
 */
#include "platform/canvas.h"

namespace happo {

Viewport Viewport::Fit(Vec2 window, Insets unsafe) {
  window = {std::max(window.x, 1.f), std::max(window.y, 1.f)};
  // A window of 1080 by 2520 gives a scale of 1.2 and a height of 2100, cut to 2000. That leaves
  // bars of 50 above and below, so a notch of 90 pixels, or 75 units, covers 25.
  const float scale = std::min(window.x / Canvas::Width, window.y / Canvas::MinHeight);
  const float height = std::clamp(window.y / scale, Canvas::MinHeight, Canvas::MaxHeight);

  const Vec2 bars = (window * (1 / scale) - Vec2{Canvas::Width, height}) * 0.5f;
  const auto beyond = [scale](float pixels, float bar) {
    return pixels > 0 ? std::max(0.f, pixels / scale - bar) : 0;
  };
  const Insets covered{beyond(unsafe.top, bars.y), beyond(unsafe.right, bars.x),
                       beyond(unsafe.bottom, bars.y), beyond(unsafe.left, bars.x)};
  return {window, scale, {height, covered}};
}

}  // namespace happo
