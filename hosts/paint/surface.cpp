#include "hosts/paint/surface.h"

#include <algorithm>
#include <array>

namespace happo {
namespace {

// Most pictures come as a palette or as four channels of a byte each, which are read as they are.
// Any other format is converted by SDL first, a second copy of the whole picture.
bool IsReadAsItIs(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.BytesPerPixel == 1) return format.palette != nullptr;
  return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 &&
         (format.Amask == 0 || format.Aloss == 0) && !SDL_HasColorKey(&surface);
}

template <class Source>
void Fill(Bitmap& bitmap, const SDL_Surface& surface, auto pixel_of) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    const auto* source = reinterpret_cast<const Source*>(row);
    std::transform(source, source + surface.w, bitmap.row(y), pixel_of);
  }
}

}  // namespace

Bitmap ToBitmap(Surface surface) {
  if (surface && !IsReadAsItIs(*surface)) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) return {};
  const SDL_PixelFormat& format = *surface->format;
  Bitmap bitmap(surface->w, surface->h);
  if (format.BytesPerPixel == 1) {
    // Each colour of the palette is premultiplied once, and the colour key is clear.
    std::array<Pixel, 256> colours{};
    const SDL_Palette& palette = *format.palette;
    for (int i = 0; i < std::min(palette.ncolors, 256); ++i) {
      const SDL_Color c = palette.colors[i];
      colours[i] = Premultiply(std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b);
    }
    if (Uint32 key = 0; SDL_GetColorKey(surface.get(), &key) == 0 && key < 256) colours[key] = 0;
    Fill<std::uint8_t>(bitmap, *surface, [&colours](std::uint8_t index) { return colours[index]; });
  } else {
    const auto channel = [](std::uint32_t pixel, int shift) { return pixel >> shift & 255; };
    const int r = format.Rshift, g = format.Gshift, b = format.Bshift, a = format.Ashift;
    const bool has_alpha = format.Amask != 0;
    Fill<std::uint32_t>(bitmap, *surface, [=](std::uint32_t pixel) {
      const std::uint32_t alpha = has_alpha ? channel(pixel, a) : 255;
      return Premultiply(alpha << 24 | channel(pixel, r) << 16 | channel(pixel, g) << 8 |
                         channel(pixel, b));
    });
  }
  return bitmap;
}

Surface ViewOf(Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(),
                                                    32, bitmap.width() * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_XRGB8888));
}

}  // namespace happo
