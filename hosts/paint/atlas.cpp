#include "hosts/paint/atlas.h"

#include <SDL_image.h>

#include "hosts/paint/resample.h"
#include "hosts/paint/surface.h"

namespace happo {
namespace {

constexpr std::size_t PageBudget = 48 << 20, ScaledBudget = 24 << 20;

}  // namespace

Atlas::Atlas(Path folder)
    : SpriteIndex(ReadFile(folder / "index.txt")),
      folder_(std::move(folder)),
      pages_(PageBudget),
      scaled_(ScaledBudget) {}

const Bitmap& Atlas::Scaled(const Place& place, int width, int height, bool mirrored,
                            float degrees) {
  if (mirrored || degrees != 0) {
    return scaled_.Get({&place, width, height, mirrored, degrees},
                       [&] { return Turn(Scaled(place, width, height), mirrored, degrees); });
  }
  return scaled_.Get({&place, width, height, false, 0.f}, [&] {
    const Bitmap& page = Page(place.page);
    const PixelRect from{place.x, place.y, place.x + place.width, place.y + place.height};
    return Resample(page, from.Intersection(page.rect()),
                    {static_cast<float>(width), static_cast<float>(height)});
  });
}

const Bitmap& Atlas::Page(const std::string& name) {
  return pages_.Get(name, [&] { return ToBitmap(Surface(IMG_Load((folder_ / name).c_str()))); });
}

}  // namespace happo
