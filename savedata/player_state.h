// Everything that is saved about the player, as one plain value with no store behind it. Each
// family is declared in its own header; here are the operations that reach across families.
#pragma once

#include "savedata/arena_data.h"
#include "savedata/crystal_data.h"
#include "savedata/enemy_data.h"
#include "savedata/item_data.h"
#include "savedata/kept_data.h"
#include "savedata/progress_data.h"
#include "savedata/roster_data.h"
#include "savedata/run_data.h"

namespace happo {

struct PlayerState : RunData,
                     ItemData,
                     RosterData,
                     EnemyData,
                     CrystalData,
                     KeptData,
                     ProgressData,
                     ArenaData {
  // Computes the roster's capacity from the items and the operator.
  void Set_UM_MAXCOUNT();

  // Computes the five stats of a roster slot. Its HP is left to the caller.
  void MonsterStatusMath(int MonsterNumber);

  // Computes the arena stats of a kept slot into one place of ArenaMonsterHP to ArenaMonsterSPD.
  void RateBattleMonsterStatusMath(int MonsterNumber, int ArenaMonsterNumber);

  // Puts a monster after the last one, with fresh stats and full HP, unless the roster is full.
  bool Enlist(Monster monster);
  // Draws the floor numbered Dungeon_Floor, and puts the party on its first cell.
  void InstantDungeonMap(DB& db, Random& random);

  // Every family, one after another: the whole of what is saved.
  void EveryFamily(Keys& keys);

  bool operator==(const PlayerState&) const = default;
};

}  // namespace happo
