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
  };

  // `text` has a line for each sprite: "Atlas/name page x y width height".
  explicit SpriteIndex(std::string_view text);

  const Place* Find(std::string_view sprite) const;
  std::optional<Vec2> SizeOf(std::string_view sprite) const override;

 private:
  std::map<std::string, Place, std::less<>> places_;
};

}  // namespace happo
