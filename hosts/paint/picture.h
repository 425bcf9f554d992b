// The window's picture, painted in software, so that the desktop and the driver's screenshots agree
// to the pixel on any machine.
#pragma once

#include "hosts/common/painter.h"
#include "hosts/paint/atlas.h"
#include "hosts/paint/font.h"

namespace happo {

class Picture : Easel {
 public:
  explicit Picture(const Path& assets);

  Typeface& typeface() { return font_; }
  Pictures& sprites() { return atlas_; }
  const SpriteIndex& index() const { return atlas_; }
  Bitmap& bitmap() { return bitmap_; }

  // Reads the pages that the title shows, which the build lists beside the index, side by side on
  // threads: the desktop does so while SDL opens its window.
  void ReadTitlePages();

  // Makes the bitmap show `list`, and gives the parts of it that changed.
  std::vector<PixelRect> Update(const DrawList& list, const Viewport& viewport);

 private:
  void Clip(PixelRect clip) override { clip_ = clip.Intersection(bitmap_.rect()); }
  void Paint(const Box& box) override;
  void Paint(const Sprite& sprite) override;
  void Paint(const DrawText& text) override;
  void Prepare(std::span<const Sprite> sprites, std::span<const DrawText> texts) override;
  void PaintGlyphs(const DrawText& text, Color color, float outline);
  // Each character of `text`, with its pen.
  void ForEachPen(const DrawText& text, auto visit);

  Font font_;
  Atlas atlas_;
  Painter painter_;
  Bitmap bitmap_;
  PixelRect clip_;
  Path title_pages_;
};

}  // namespace happo
