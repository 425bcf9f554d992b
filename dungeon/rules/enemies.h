// The three enemies that wait in a battle room or a boss room.
#pragma once

#include "savedata/player_state.h"

namespace happo {

// Readies the enemies of the party's room, in any dungeon. Their crystal is the battle's to draw.
void MusterEnemies(PlayerState& state, DB& db, Random& random);

// A trio is rolled once for a room, so closing the game brings no easier one. Its stats and HP,
// and a boss's doubled stat, are made afresh each time.
void EnemySet(PlayerState& state, DB& db, Random& random);
void BossEnemySet(PlayerState& state, DB& db, Random& random);

// Computes the stats of all three, and fills their HP.
void RefreshEnemies(EnemyData& enemies);

}  // namespace happo
