// The page's canvas, as something to paint on.
#pragma once

#include "hosts/common/painter.h"
#include "hosts/web/page.h"

namespace happo {

// Forwards each clip, box, sprite and text to the page's canvas as plain numbers, keeping no state
// of its own. Rectangles go over as a corner and a size.
class CanvasEasel : public Easel {
 public:
  void Clip(PixelRect clip) override {
    page::Clip(clip.left, clip.top, clip.width(), clip.height());
  }

  void Paint(const Box& box) override {
    const PixelRect to = box.rect;
    page::Box(to.left, to.top, to.width(), to.height(), box.radius, Rgba(box.top), Rgba(box.bottom),
              Rgba(box.rim), box.rim_width);
  }

  void Paint(const Sprite& sprite) override {
    // The place is followed without a check, so a sprite must have one before it is painted.
    const SpriteIndex::Place& from = *sprite.place;
    const PixelRect to = sprite.rect;
    page::Sprite(from.page, from.x, from.y, from.width, from.height, to.left, to.top, to.width(),
                 to.height(), Rgba(sprite.tint), sprite.mirrored, sprite.degrees);
  }

  void Paint(const DrawText& text) override {
    page::Letters(text.text, text.origin.x, text.origin.y, text.size, Rgba(text.color),
                  Rgba(text.outline), text.outline_width);
  }

 private:
  static std::uint32_t Rgba(Color c) {
    // Red is widened before its shift, since 128 or more would not fit a signed int. Red 255,
    // green 128, blue 0 and alpha 255 give 0xFF8000FF.
    return std::uint32_t{c.r} << 24 | c.g << 16 | c.b << 8 | c.a;
  }
};

}  // namespace happo
