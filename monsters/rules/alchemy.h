// The crystal that two monsters make. The preview and the alchemy read one list of prospects, so
// they cannot disagree.
#pragma once

#include <string>
#include <vector>

#include "monsters/rules/fusion.h"
#include "savedata/crystal_data.h"

namespace happo {

// An effect that the crystal may get.
struct Prospect {
  static constexpr int Certain = -1;

  SupportSkill effect;
  int chance = Certain;  // passes on a draw of 0 to 99 that is at most this
  int MIN = 0, MAX = 0;  // its amount is drawn from [MIN, MAX)

  bool operator==(const Prospect&) const = default;
};

// Every effect that the alchemy can place, in the order in which they take the crystal's places.
// There may be more than the places: a chance that fails leaves its place to the next, and no
// parents are sure of as many effects as there are places.
std::vector<Prospect> AlchemyProspects(const Parents& parents);

// Tests every chance first, and then draws the amounts.
Crystal MakeCrystal(const Parents& parents, Random& random);

// A row of the preview, and a row of a crystal's view.
std::string ProspectText(const Prospect& prospect);
std::string EffectText(SupportSkill effect, int amount);

}  // namespace happo
