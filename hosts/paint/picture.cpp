/*
 * Keeps a bitmap of the window and paints boxes, sprites and text into it, in pixels and within
 * clip_. Update fits the bitmap to the window and passes the list to painter_, which was given
 * this object, the atlas and the font. Prepare makes sprites and glyphs ahead on threads, so that
 * the Paint methods find them in the caches.
 */
#include "hosts/paint/picture.h"

#include "hosts/paint/raster.h"
#include "hosts/paint/resample.h"
#include "platform/rules/numbers.h"
#include "platform/rules/strings.h"

namespace happo {

Picture::Picture(const Path& assets)
    : font_(assets / "font.ttf"),
      atlas_(assets / "pictures"),
      painter_(*this, atlas_, font_),
      title_pages_(assets / "pictures/title.txt") {}

void Picture::ReadTitlePages() {
  const std::string list = ReadFile(title_pages_);
  std::vector<std::string> pages;
  for (const std::string_view line : Split(list, '\n')) {
    // An empty line would otherwise count as a page with no name, and the atlas would try to read
    // the folder itself.
    if (!line.empty()) pages.emplace_back(line);
  }
  atlas_.Read(pages);
}

std::vector<PixelRect> Picture::Update(const DrawList& list, const Viewport& viewport) {
  const int width = RoundToInt(viewport.window.x), height = RoundToInt(viewport.window.y);
  // At an unchanged size the bitmap still holds the last picture when painter_ starts; a new one
  // starts with every pixel 0.
  if (width != bitmap_.width() || height != bitmap_.height()) bitmap_ = Bitmap(width, height);
  return painter_.Paint(list, viewport);
}

void Picture::Paint(const Box& box) { PaintBox(bitmap_, clip_, box); }

void Picture::Paint(const Sprite& sprite) {
  const PixelRect rect = sprite.rect;
  const auto paint_centred = [&](const Bitmap& source) {
    // A turned source may be larger than the rect and then starts outside it: 31 pixels in a rect
    // of 20 give -11 / 2, or -5.
    PaintBitmap(bitmap_, clip_, source, rect.left + (rect.width() - source.width()) / 2,
                rect.top + (rect.height() - source.height()) / 2, sprite.tint);
  };
  paint_centred(
      atlas_.Scaled(*sprite.place, rect.width(), rect.height(), sprite.mirrored, sprite.degrees));
}

// The glyphs are drawn while the threads read and scale the sprites.
void Picture::Prepare(std::span<const Sprite> sprites, std::span<const DrawText> texts) {
  std::vector<Atlas::Size> sizes;
  sizes.reserve(sprites.size());
  for (const Sprite& sprite : sprites) {
    // Mirroring and turning are left out: the upright sprite is made ahead, and Scaled turns it
    // when it is painted.
    sizes.push_back({sprite.place, sprite.rect.width(), sprite.rect.height()});
  }
  // This runs on the calling thread while the atlas is busy, and so uses font_ but not atlas_.
  atlas_.Prepare(sizes, [&] {
    std::vector<Font::Wanted> glyphs;
    for (const DrawText& text : texts) {
      ForEachPen(text, [&](char32_t character, Vec2 pen) {
        if (text.outline_width > 0) {
          // These arguments must match those that PaintGlyphs gives to Render, or the glyphs are
          // kept under other keys and drawn again.
          glyphs.push_back({character, pen, text.size, text.outline_width});
        }
        glyphs.push_back({character, pen, text.size, 0});
      });
    }
    font_.Prepare(glyphs);
  });
}

void Picture::Paint(const DrawText& text) {
  if (text.outline_width > 0) PaintGlyphs(text, text.outline, text.outline_width);
  PaintGlyphs(text, text.color, 0);
}

void Picture::PaintGlyphs(const DrawText& text, Color color, float outline) {
  ForEachPen(text, [&](char32_t character, Vec2 pen) {
    const Font::Glyph glyph = font_.Render(character, pen, text.size, outline);
    PaintBitmap(bitmap_, clip_, glyph.bitmap, glyph.left, glyph.top, color);
  });
}

// Preparing and painting both walk the text here, so their pens agree to the fraction that goes
// into a glyph's key.
void Picture::ForEachPen(const DrawText& text, auto visit) {
  Vec2 pen = text.origin;
  for (std::string_view rest = text.text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    visit(character, pen);
    pen.x += font_.Advance(character) * text.size;
  }
}

}  // namespace happo
