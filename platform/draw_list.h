// What a host paints, back to front, in canvas units.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace happo {

struct DrawBox {
  Rect rect;
  float radius = 0;   // at most half the shorter side
  Color top, bottom;  // a vertical gradient
  Color rim;          // painted over the fill, inside the edge
  float rim_width = 0;
  bool operator==(const DrawBox&) const = default;
};

struct DrawSprite {
  Rect rect;
  std::string name;    // "Atlas/name"
  Color tint = White;  // multiplies the picture
  bool mirrored = false;
  float degrees = 0;  // clockwise about the centre
  bool operator==(const DrawSprite&) const = default;
};

// One run of valid UTF-8. Each character moves the pen by Typeface::Advance, with no kerning.
struct DrawText {
  Vec2 origin;  // the left end of the baseline
  std::string text;
  float size = 0;  // of the em
  Color color;
  Color outline;
  float outline_width = 0;  // outside the glyphs
  bool operator==(const DrawText&) const = default;
};

// Confines the items that follow, in place of the clip before it. A list starts with the canvas.
struct DrawClip {
  Rect rect;
  bool operator==(const DrawClip&) const = default;
};

using DrawItem = std::variant<DrawBox, DrawSprite, DrawText, DrawClip>;
using DrawList = std::vector<DrawItem>;

}  // namespace happo
