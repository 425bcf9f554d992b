// What the operators do for their side at set moments. What they do all battle long is in the
// formulas.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

// At the set-up of a dungeon battle.
void DungeonOperatorEffectCall(BattleState& state, bool boss);

// At the set-up of an arena battle: the player's operator, then the opponent's.
void ArenaOperatorEffectCall(BattleState& state);

// At the start of each round of an arena battle; the priest heals in one of them.
void ArenaOperatorHeal(Battle& battle);

}  // namespace happo
