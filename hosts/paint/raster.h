// Laying boxes and bitmaps over a bitmap, within a clip that lies inside it.
#pragma once

#include "hosts/paint/bitmap.h"

namespace happo {

struct RoundedBox {
  PixelRect rect;
  float radius = 0;
  Color top, bottom, rim;
  float rim_width = 0;
};

void PaintBox(Bitmap& target, PixelRect clip, const RoundedBox& box);

void PaintBitmap(Bitmap& target, PixelRect clip, const Bitmap& source, int left, int top,
                 Color tint);

}  // namespace happo
