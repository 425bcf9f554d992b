// How a monster's five stats follow from its kind, level and DNA. The steps are made in single
// precision and in a fixed order, so every host gets the same numbers.
#pragma once

#include "savedata/item_data.h"
#include "savedata/monster.h"

namespace happo {

inline constexpr int ArenaLevel = 100;

// By how many percent the active DNA places together change each stat.
StatValues DNATotals(const DNAList& dna);

// The kind's ranks plus the added ones, up to MaxRank.
StatValues Ranks(const Monster& monster);

// In a run: with added ranks, bonuses, the artifact of its element and the operator.
StatValues RosterStats(const Monster& monster, const ItemCounts& items, Operator who);

// Kind, level and DNA alone.
StatValues EnemyStats(const Monster& monster);

// Kind and DNA alone, at ArenaLevel.
StatValues ArenaStats(const Monster& monster);

// The same from the DNA's totals (DNATotals), for whoever asks what a build would give.
StatValues ArenaStatsWith(int kind, const StatValues& dna_totals);

// The most that ArenaStats gives a kind, with every active DNA place holding the trait that raises
// that stat most. Added ranks and bonuses do not count in the arena, so this is the kind's cap
// there.
StatValues ArenaStatCaps(int kind);

}  // namespace happo
