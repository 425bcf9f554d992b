/*
 * Parses the index once into a map by sprite name, which the lookups read. Larger bakes of a
 * picture are chained by name through `larger`, and Covering climbs that chain. The places handed
 * out lie in the map, so they must not outlive the index.
 */
#include "hosts/common/sprite_index.h"

#include <limits>

#include "platform/rules/strings.h"

namespace happo {

SpriteIndex::SpriteIndex(std::string_view text) {
  for (std::string_view line : Split(text, '\n')) {
    const auto fields = Split(line, ' ');
    // Lines with another number of fields, such as a blank one, are skipped.
    if (fields.size() != 6 && fields.size() != 7) continue;
    const auto number = [&](int field) { return ParseInt(fields[field]).value_or(0); };
    // If a name is repeated, its first line stands.
    places_.emplace(fields[0], Place{std::string(fields[1]), number(2), number(3), number(4),
                                     number(5), std::string(fields.size() == 7 ? fields[6] : "")});
  }
}

const SpriteIndex::Place* SpriteIndex::Find(std::string_view sprite) const {
  const auto found = places_.find(sprite);
  return found == places_.end() ? nullptr : &found->second;
}

const SpriteIndex::Place* SpriteIndex::Covering(std::string_view sprite, int width,
                                                int height) const {
  const Place* place = Find(sprite);
  // With widths of 64, 128 and 256, a wish for 100 gives 128, and one for 300 gives 256.
  while (place && (place->width < width || place->height < height)) {
    const Place* larger = Find(place->larger);
    if (!larger) break;
    place = larger;
  }
  return place;
}

const SpriteIndex::Place* SpriteIndex::Largest(std::string_view sprite) const {
  return Covering(sprite, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

std::optional<Vec2> SpriteIndex::SizeOf(std::string_view sprite) const {
  const Place* place = Find(sprite);
  if (!place) return std::nullopt;
  return Vec2{static_cast<float>(place->width), static_cast<float>(place->height)};
}

}  // namespace happo
