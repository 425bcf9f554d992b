// Loading puts every single value in range (savedata/keys.h). This is the rest of the check of a
// damaged save: whether those values make a run that can be played.
#pragma once

#include "savedata/player_state.h"

namespace happo {

class Store;

// Whether the run that the store says is in progress can go on, once mended.
bool StoredRunCanGoOn(const Store& store);

// Settles the contradictions in a dungeon run that would trap the player or break a battle.
void MendRun(PlayerState& state);

}  // namespace happo
