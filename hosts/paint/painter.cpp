/*
 * Paints a draw list into a window-sized bitmap, item by item in list order, so that later items
 * lie over earlier ones. The public Paint sets the viewport, window and clip that the overloads
 * for each kind of item then share. Those convert canvas measures to window pixels, and take their
 * sprites and glyphs from the atlas and the font.
 */
#include "hosts/paint/painter.h"

#include <cmath>

#include "hosts/paint/raster.h"
#include "hosts/paint/resample.h"
#include "platform/numbers.h"
#include "platform/strings.h"

namespace happo {

Bitmap& Painter::Paint(const DrawList& list, const Viewport& viewport) {
  viewport_ = viewport;
  const int width = RoundToInt(viewport.window.x), height = RoundToInt(viewport.window.y);
  if (width != window_.width() || height != window_.height()) window_ = Bitmap(width, height);
  window_.Fill(ToPixel(Black));
  // Comes after the viewport and the window are set, since the clip is worked out from both. It
  // keeps the items off the bars, which stay black.
  Paint(DrawClip{viewport.canvas.rect()});
  for (const DrawItem& item : list) std::visit([this](const auto& held) { Paint(held); }, item);
  return window_;
}

void Painter::Paint(const DrawBox& box) {
  if (box.rect.empty()) return;
  PixelRect rect = ToPixels(box.rect);
  // A hairline stays visible in a small window.
  rect.right = std::max(rect.right, rect.left + 1);
  // A box from 10.1 to 10.4 rounds to 10 at both edges, and is widened to end at 11. Boxes with an
  // empty rect have already been left out.
  rect.bottom = std::max(rect.bottom, rect.top + 1);
  // A radius over half the shorter side would make the corners overlap: a box of 40 by 10 gets at
  // most 5.
  const float roundest = std::min(rect.width(), rect.height()) / 2.f;
  PaintBox(window_, clip_,
           {rect, std::min(box.radius * viewport_.scale, roundest), box.top, box.bottom, box.rim,
            box.rim_width * viewport_.scale});
}

void Painter::Paint(const DrawSprite& sprite) {
  // The size is rounded apart from the place, so that a moving sprite is scaled only once.
  const Vec2 size = sprite.rect.size() * viewport_.scale;
  const int width = RoundToInt(size.x), height = RoundToInt(size.y);
  if (width <= 0 || height <= 0) return;
  const Vec2 centre = viewport_.ToWindow(sprite.rect.centre());
  const auto paint = [&](const Bitmap& bitmap) {
    // Uses the bitmap's own size, as a turned one may be larger than the sprite's rect. A centre
    // of 100 and a width of 25 give 87.5, then 88.
    PaintBitmap(window_, clip_, bitmap, std::floor(centre.x - bitmap.width() / 2.f + 0.5f),
                std::floor(centre.y - bitmap.height() / 2.f + 0.5f), sprite.tint);
  };
  const Bitmap& upright = atlas_.Scaled(sprite.name, width, height);
  if (sprite.mirrored || sprite.degrees != 0) {
    paint(Turn(upright, sprite.mirrored, sprite.degrees));
  } else {
    paint(upright);
  }
}

void Painter::Paint(const DrawText& text) {
  // The outline of the whole text goes first, so that no letter's outline covers its neighbour's
  // fill.
  if (text.outline_width > 0) PaintGlyphs(text, text.outline, text.outline_width);
  PaintGlyphs(text, text.color, 0);
}

void Painter::Paint(const DrawClip& clip) {
  // Replaces the clip before it rather than narrowing it, so a clip of the whole canvas lifts an
  // earlier one.
  clip_ = ToPixels(clip.rect.Intersection(viewport_.canvas.rect())).Intersection(window_.rect());
}

void Painter::PaintGlyphs(const DrawText& text, Color color, float outline) {
  const float size = text.size * viewport_.scale;
  Vec2 pen = viewport_.ToWindow(text.origin);
  for (std::string_view rest = text.text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    const Font::Glyph glyph = font_.Render(character, pen, size, outline * viewport_.scale);
    PaintBitmap(window_, clip_, glyph.bitmap, glyph.left, glyph.top, color);
    // The pen keeps its fraction, so rounding does not add up along the line.
    pen.x += font_.Advance(character) * size;
  }
}

PixelRect Painter::ToPixels(Rect rect) const {
  const Vec2 from = viewport_.ToWindow({rect.x, rect.top()});
  const Vec2 to = viewport_.ToWindow({rect.right(), rect.y});
  // Each edge is rounded by itself, so boxes that share an edge meet without gap or overlap.
  // Halves go up, below zero too: -1.5 becomes -1.
  const auto nearest = [](float edge) { return TruncateToInt(std::floor(edge + 0.5f)); };
  return {nearest(from.x), nearest(from.y), nearest(to.x), nearest(to.y)};
}

}  // namespace happo
