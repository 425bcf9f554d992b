// Laying boxes and bitmaps over a bitmap, within a clip that lies inside it.
#pragma once

#include "hosts/common/painter.h"
#include "hosts/paint/bitmap.h"

namespace happo {

void PaintBox(Bitmap& target, PixelRect clip, const Easel::Box& box);

void PaintBitmap(Bitmap& target, PixelRect clip, const Bitmap& source, int left, int top,
                 Color tint);

}  // namespace happo
