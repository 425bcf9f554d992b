// The baked sprites. A page is read only when a sprite on it is first painted.
#pragma once

#include <string>
#include <tuple>

#include "hosts/common/sprite_index.h"
#include "hosts/native/files.h"
#include "hosts/paint/bitmap_cache.h"

namespace happo {

class Atlas : public SpriteIndex {
 public:
  explicit Atlas(Path folder);

  // A sprite at a size in pixels. It lasts until the next call.
  const Bitmap& Scaled(const Place& place, int width, int height);

 private:
  const Bitmap& Page(const std::string& name);

  Path folder_;
  BitmapCache<std::string> pages_;
  BitmapCache<std::tuple<const Place*, int, int>> scaled_;
};

}  // namespace happo
