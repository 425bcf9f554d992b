// One battle of a rate run by the game's own rules, without a screen. The screen fights the same
// battle from the same seed, and the arena service fights it to decide the rating.
#pragma once

#include <cstdint>

#include "battle/setup.h"
#include "savedata/arena_data.h"
#include "savedata/arena_texts.h"

namespace happo {

// Both sides at the arena's level, with the stats that their records publish.
ArenaLineup LineupOf(const ClassMatchUserData& own, const ClassMatchUserData& enemy,
                     Element floor_element);

ArenaOutcome ArenaOutcomeOf(Outcome outcome);

// The generator is seeded just before set-up, as the screen's battle is.
ArenaOutcome FightArenaBattle(const ArenaLineup& lineup, std::uint32_t seed);

}  // namespace happo
