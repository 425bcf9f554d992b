// The small things that rooms, items and events do to a monster of the roster.
#pragma once

#include <cstdint>
#include <ranges>

#include "savedata/player_state.h"

namespace happo {

inline auto LiveSlots(const RosterData& roster) { return std::views::iota(0, roster.UM_Count); }

// Up to the monster's maximum.
void Heal(RosterData& roster, int slot, std::int64_t amount);

// Every monster loses a tenth of its maximum HP, but none falls.
void HurtEveryone(RosterData& roster);

// Never below level 1. The stats follow at once; the HP is left to the caller.
void AddLevels(PlayerState& state, int slot, int levels);

}  // namespace happo
