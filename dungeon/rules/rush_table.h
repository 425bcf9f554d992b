// The eighteen fixed battles of RUSH.
#pragma once

#include "savedata/enemy_data.h"

namespace happo {

// Readies the trio that follows `BattleCount` battles. Past the table's end the last one met fights
// again.
void RUSHEnemySet(EnemyData& enemies, int BattleCount);

}  // namespace happo
