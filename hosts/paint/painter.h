// Paints a draw list in software, so that the desktop's window and the driver's screenshots agree
// to the pixel on any machine.
#pragma once

#include "hosts/paint/atlas.h"
#include "hosts/paint/font.h"
#include "platform/canvas.h"
#include "platform/draw_list.h"

namespace happo {

class Painter {
 public:
  explicit Painter(const Path& assets) : font_(assets / "font.ttf"), atlas_(assets / "pictures") {}

  Typeface& typeface() { return font_; }
  Pictures& pictures() { return atlas_; }

  // The whole window, bars included. It lasts until the next call.
  Bitmap& Paint(const DrawList& list, const Viewport& viewport);

 private:
  void Paint(const DrawBox& box);
  void Paint(const DrawSprite& sprite);
  void Paint(const DrawText& text);
  void Paint(const DrawClip& clip);
  void PaintGlyphs(const DrawText& text, Color color, float outline);
  PixelRect ToPixels(Rect rect) const;

  Font font_;
  Atlas atlas_;
  Bitmap window_;
  Viewport viewport_;
  PixelRect clip_;
};

}  // namespace happo
