// What a widget paints with. It takes laid-out coordinates, and applies the offset, scale,
// opacity and clip that the widget has on screen.
#pragma once

#include <string_view>

#include "platform/draw_list.h"
#include "platform/style.h"

namespace happo {

// From laid-out coordinates to the canvas.
struct Transform {
  Vec2 shift;
  float scale = 1;

  Vec2 operator()(Vec2 point) const { return point * scale + shift; }
  Rect operator()(Rect rect) const {
    const Vec2 corner = (*this)(Vec2{rect.x, rect.y});
    return {corner.x, corner.y, rect.width * scale, rect.height * scale};
  }
  // This transform, after a move by `offset` and a zoom by `zoom` about `centre`.
  Transform After(Vec2 offset, float zoom = 1, Vec2 centre = {}) const {
    return {(*this)(offset + centre * (1 - zoom)), scale * zoom};
  }
};

// How the nodes above a widget, and the widget itself, bear on its picture.
struct Placement {
  Transform transform;
  Rect clip;
  float opacity = 1;
  bool pressed = false;
};

class Brush {
 public:
  Brush(DrawList& list, Rect canvas) : list_(list), listed_clip_(canvas) {}

  void Place(const Placement& placement) { at_ = placement; }
  // Confines the rest of this widget's painting.
  void Clip(Rect rect) { at_.clip = at_.clip.Intersection(at_.transform(rect)); }

  void Box(Rect rect, const BoxStyle& style);
  void Sprite(DrawSprite sprite);
  void Text(Vec2 origin, std::string text, const TextStyle& style);

 private:
  void Add(DrawItem item);
  Color Shade(Color color) const;

  DrawList& list_;
  Rect listed_clip_;
  Placement at_;
};

}  // namespace happo
