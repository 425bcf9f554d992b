// What the items that are used up do: meat, potions and seeds, and a temple's elixir and runes.
#pragma once

#include "savedata/player_state.h"

namespace happo {

// Each spends one. With none held each does nothing, and returns false.
bool EatMeat(PlayerState& state);
bool DrinkPotion(PlayerState& state, int slot);
bool EatLevelSeed(PlayerState& state, int slot);

constexpr Stat StatOf(EXTRAItem rune) { return Stat{Code(rune) - Code(EXTRAItem::HPRune)}; }

// Either gift ends the visit to the temple. A rune on a rank that can rise no further changes
// nothing, and returns false.
void DrinkElixir(PlayerState& state);
bool CarveRune(PlayerState& state, int slot, Stat stat);

}  // namespace happo
