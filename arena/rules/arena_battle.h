// One battle of a rate run by the game's own rules, without a screen. The screen fights the same
// battle from the same seed, and the arena service fights it to decide the rating.
#pragma once

#include <cstdint>

#include "battle/rules/setup.h"
#include "savedata/arena_data.h"
#include "savedata/arena_texts.h"

namespace happo {

// Both sides at the arena's level, with the stats that their records publish, and the battle's
// dice.
ArenaLineup LineupOf(const ClassMatchUserData& own, const ClassMatchUserData& enemy,
                     Element floor_element, std::uint32_t seed);

ArenaOutcome ArenaOutcomeOf(Outcome outcome);

// From the lineup's seed to the end, as the screen fights it.
ArenaOutcome FightArenaBattle(const ArenaLineup& lineup);

}  // namespace happo
