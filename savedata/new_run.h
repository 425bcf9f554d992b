// Turning the choices made at the base into the first state of a run.
#pragma once

#include "savedata/player_state.h"

namespace happo {

// What a run starts with of the three items that are used up.
inline constexpr Slots<int, DB::DataItemcount> StartingSupplies{3, 1, 1};

// NORMAL, SURVIVAL and the time attack: kept starters bring their level and their bonuses.
void GameSetting(PlayerState& state, DB& db, Random& random);

// RUSH: starters at level 100, on the fixed floor. Crystals stay from the last run.
void DungeonType4GameSetting(PlayerState& state, DB& db, Random& random);

// EXTRA: starters at level 1. Crystals stay from the last run.
void DungeonType5GameSetting(PlayerState& state, DB& db, Random& random);

}  // namespace happo
