/*
 * Turns a widget's boxes, sprites and texts into draw items in canvas units, shaded for its
 * opacity and press, and adds a clip item where the clip changes.
 */
#include "platform/brush.h"

namespace happo {

void Brush::Box(Rect rect, const BoxStyle& style) {
  if (rect.empty() || (style.top.a == 0 && style.bottom.a == 0 && style.rim.a == 0)) return;
  // Capped before scaling: a box of 100 by 20 with a radius of 16 gets 10.
  const float radius = std::min({style.radius, rect.width / 2, rect.height / 2});
  const float scale = at_.transform.scale;
  Add(DrawBox{at_.transform(rect), radius * scale, Shade(style.top), Shade(style.bottom),
              Shade(style.rim), style.rim_width * scale});
}

void Brush::Sprite(DrawSprite sprite) {
  sprite.rect = at_.transform(sprite.rect);
  sprite.tint = Shade(sprite.tint);
  Add(std::move(sprite));
}

void Brush::Text(Vec2 origin, std::string text, const TextStyle& style) {
  const float scale = at_.transform.scale;
  Add(DrawText{at_.transform(origin), std::move(text), style.size * scale, Shade(style.color),
               Shade(style.outline), style.outline_width * scale});
}

void Brush::Add(DrawItem item) {
  if (at_.clip != listed_clip_) list_.push_back(DrawClip{listed_clip_ = at_.clip});
  list_.push_back(std::move(item));
}

Color Brush::Shade(Color color) const {
  // A pressed widget goes a fifth of the way to black at the same alpha, so 255 becomes 204.
  if (at_.pressed) color = Mix(color, {0, 0, 0, color.a}, 0.2f);
  return color.Faded(at_.opacity);
}

}  // namespace happo
