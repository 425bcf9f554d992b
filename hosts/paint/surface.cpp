#include "hosts/paint/surface.h"

namespace happo {

Bitmap ToBitmap(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, pixels += surface->pitch / sizeof(*pixels)) {
    std::transform(pixels, pixels + surface->w, bitmap.row(y), Premultiply);
  }
  return bitmap;
}

Surface ViewOf(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(),
                                                    32, bitmap.width() * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_XRGB8888));
}

}  // namespace happo
