// The screen as the game sees it, and how it sits in a host's window.
#pragma once

#include "platform/geometry.h"

namespace happo {

struct Canvas {
  static constexpr float Width = 900;
  static constexpr float MinHeight = 1400, DesignHeight = 1600, MaxHeight = 2000;
  static constexpr float WorldUnit = 100;  // shakes and drifts are measured in these

  float height = DesignHeight;
  Insets unsafe;  // what a notch or a rounded corner covers

  Rect rect() const { return Rect::Around({}, {Width, height}); }
  bool operator==(const Canvas&) const = default;
};

// The canvas centred in a window, with bars where the window is too wide or too tall.
// Window coordinates are pixels from the top left corner.
struct Viewport {
  static Viewport Fit(Vec2 window, Insets unsafe = {});

  Vec2 ToCanvas(Vec2 pixel) const {
    return {(pixel.x - window.x / 2) / scale, (window.y / 2 - pixel.y) / scale};
  }
  Vec2 ToWindow(Vec2 point) const {
    return {window.x / 2 + point.x * scale, window.y / 2 - point.y * scale};
  }

  Vec2 window;
  float scale = 1;  // pixels to a canvas unit
  Canvas canvas;
};

}  // namespace happo
