// The crystals that both sides bring to a battle deep in a dungeon. They act once, before the first
// round.
#pragma once

#include "battle/rules/battle.h"
#include "catalogue/items.h"

namespace happo {

inline constexpr int FirstCrystalFloor = 30;

struct SupportEffect {
  SupportSkill skill = SupportSkill::None;
  int amount = 0;  // a percentage, for the effects that have a size
};

using SupportEffects = std::array<SupportEffect, 11>;

void CrystalAwake(Battle& battle, Element type, const SupportEffects& effects);

// What the enemies' crystal holds on `floor`: nothing, and no draw, above FirstCrystalFloor. It is
// drawn when it takes effect, from the battle's own dice.
SupportEffects EnemyCrystalSet(int floor, Element element, Random& random);

// The enemies' crystal is of the floor's element.
void EnemyCrystal(Battle& battle, const SupportEffects& effects);

}  // namespace happo
