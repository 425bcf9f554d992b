// The three places of the party, which hold roster slots.
#pragma once

#include "savedata/roster_data.h"

namespace happo {

bool InParty(const RosterData& roster, int slot);
bool PartyIsComplete(const RosterData& roster);

// Into the first empty place. Returns false when there is none.
bool JoinParty(RosterData& roster, int slot);

// SURVIVAL loses the monsters that fell in the last battle. The rest of the party keep their
// places.
void BuryTheFallen(RosterData& roster);

}  // namespace happo
