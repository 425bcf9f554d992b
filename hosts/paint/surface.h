// Bitmaps to and from SDL's surfaces.
#pragma once

#include <SDL.h>

#include "hosts/native/owned.h"
#include "hosts/paint/bitmap.h"

namespace happo {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// A copy of the surface's pixels. No surface gives an empty bitmap.
Bitmap ToBitmap(Surface surface);

// An opaque bitmap seen as a surface, which shares its pixels.
Surface ViewOf(Bitmap& bitmap);

}  // namespace happo
