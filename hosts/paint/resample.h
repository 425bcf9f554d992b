// Smooth scaling and turning of bitmaps.
#pragma once

#include "hosts/paint/bitmap.h"
#include "platform/geometry.h"

namespace happo {

// The part `from` of `source`, stretched to `size` pixels and moved right and down by `shift`,
// a fraction of a pixel. Shrinking averages areas, and enlarging interpolates.
Bitmap Resample(const Bitmap& source, PixelRect from, Vec2 size, Vec2 shift = {});

// `source` mirrored left to right if asked, then turned clockwise about its centre.
Bitmap Turn(const Bitmap& source, bool mirrored, float degrees);

}  // namespace happo
