// Where each sprite lies in the baked atlas pages.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace happo {

class SpriteIndex : public Pictures {
 public:
  struct Place {
    std::string page;  // a file beside the index
    int x = 0, y = 0, width = 0, height = 0;
    std::string larger;  // the same picture baked with more pixels, if there is one
  };

  // `text` has a line for each sprite: "Atlas/name page x y width height [larger]".
  explicit SpriteIndex(std::string_view text);

  const Place* Find(std::string_view sprite) const;
  // The sprite's place, or that of its smallest larger picture that has `width` by `height`
  // pixels, or else of its largest: what to draw it from at that size.
  const Place* Covering(std::string_view sprite, int width, int height) const;
  // The largest picture of the sprite, which is the sprite itself if it has none larger.
  const Place* Largest(std::string_view sprite) const;
  std::optional<Vec2> SizeOf(std::string_view sprite) const override;

 private:
  std::map<std::string, Place, std::less<>> places_;
};

}  // namespace happo
