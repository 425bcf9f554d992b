// The baked sprites. A page is read only when a sprite on it is first painted.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>

#include "hosts/common/sprite_index.h"
#include "hosts/native/files.h"
#include "hosts/paint/bitmap_cache.h"

namespace happo {

class Atlas : public SpriteIndex {
 public:
  explicit Atlas(Path folder);

  // A sprite at a size in pixels, and mirrored and turned as given: each is made once and kept, so
  // that a turned sprite is not turned again each time that something near it is repainted. It
  // lasts until the next call.
  const Bitmap& Scaled(const Place& place, int width, int height, bool mirrored = false,
                       float degrees = 0);

  struct Size {
    const Place* place;
    int width, height;
  };
  // Reads the pages and scales the sprites of `sizes` that are not kept, a page and its sprites to
  // a thread, so that a screen of pictures not yet seen, the first above all, waits for the
  // slowest of its pages rather than for all of them in turn. The calling thread does `meanwhile`
  // meanwhile, or at once if there are no threads to wait for.
  void Prepare(
      std::span<const Size> sizes, const std::function<void()>& meanwhile = [] {});
  // Reads the pages named that are not kept, side by side on a few threads.
  void Read(std::span<const std::string> pages);

 private:
  struct PageWork;
  void Make(std::map<std::string_view, PageWork>& pages, std::size_t most_threads,
            const std::function<void()>& meanwhile);
  const Bitmap& Page(const std::string& name);

  Path folder_;
  BitmapCache<std::string> pages_;
  BitmapCache<std::tuple<const Place*, int, int, bool, float>> scaled_;
};

}  // namespace happo
