// What the peaceful rooms do: the camp, the chest, the summoning circle, the temple, the library.
#pragma once

#include <cstdint>

#include "savedata/player_state.h"

namespace happo {

// What a monster recovers at a camp, and on the stairs.
std::int64_t RestHealing(const RosterData& roster, int slot);
void Rest(PlayerState& state);

// Each draws three different offers. No chest holds an artifact that the player has, and a temple
// always has the elixir first.
void SetChestItem(ItemData& items, DB& db, Random& random);
void SetEXTRAItem(ItemData& items, DB& db, Random& random);
void SetLibraryNote(ItemData& items, DB& db, Random& random);

// One item by a chest's odds.
Item DrawTreasure(const ItemData& items, DB& db, Random& random);

// Adds one of an item, and lets an artifact take effect.
void GainItem(PlayerState& state, Item item);

void TakeChestItem(PlayerState& state, int offer);

// Pays the meat and adds a monster. With a full roster, or without the meat, it does neither.
enum class SummonOutcome { Summoned, RosterFull, NoMeat };
SummonOutcome Summon(PlayerState& state, const DB& db, Random& random);

// Ends the offer of a won battle, taking the enemy in that slot or, for EmptyMarker, no one.
void Recruit(PlayerState& state, int enemy);

}  // namespace happo
