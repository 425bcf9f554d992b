/*
 * Holds the room's enemies in columns and hands each out as a Monster value. PairCells does the
 * copying in both directions; the stat and key methods take such a copy, work on it and write it
 * back, since a change to the copy alone never reaches the columns.
 */
#include "savedata/enemy_data.h"

#include "savedata/columns.h"
#include "savedata/monster_keys.h"
#include "savedata/stat_formulas.h"

namespace happo {
namespace {

void PairCells(auto& enemies, int slot, auto& monster, auto pair) {
  pair(enemies.EM_ID[slot], monster.ID);
  pair(enemies.EM_LEVEL[slot], monster.LEVEL);
  pair(enemies.EM_SkillCount[slot], monster.SkillCount);
  pair(enemies.EM_HP[slot], monster.HP);
  // EM_MAXHP is the HP stat, while the current EM_HP is a field of its own, so new stats leave it
  // as it was.
  pair(enemies.EM_MAXHP[slot], monster.stats[Stat::HP]);
  pair(enemies.EM_ATK[slot], monster.stats[Stat::ATK]);
  pair(enemies.EM_DEF[slot], monster.stats[Stat::DEF]);
  pair(enemies.EM_POW[slot], monster.stats[Stat::POW]);
  pair(enemies.EM_SPD[slot], monster.stats[Stat::SPD]);
  PairPlaces(enemies.EM_SKILL, slot, monster.SKILL, pair);
  PairPlaces(enemies.EM_DNA, slot, monster.DNA, pair);
}

}  // namespace

Monster EnemyData::EnemyMonster(int slot) const {
  Monster monster;
  PairCells(*this, slot, monster, ReadCell);
  return monster;
}

void EnemyData::SetEnemyMonster(int slot, const Monster& monster) {
  PairCells(*this, slot, monster, WriteCell);
}

void EnemyData::EnemyMonsterStatusMath(int MonsterNumber) {
  Monster monster = EnemyMonster(MonsterNumber);
  monster.stats = EnemyStats(monster);
  SetEnemyMonster(MonsterNumber, monster);
}

void EnemyData::EnemyKeys(Keys& keys) {
  keys.Number("EnemySetFlag", EnemySetFlag, allowed::Flag);
  for (int slot = 0; slot < PartySize; ++slot) {
    // Filled from the columns first because saving writes out what this copy holds; loading
    // changes the copy, which SetEnemyMonster then stores.
    Monster monster = EnemyMonster(slot);
    MonsterKeys slot_keys(keys, "EM_", slot);
    slot_keys.Nature(monster);
    slot_keys.Strength(monster);
    SetEnemyMonster(slot, monster);
  }
}

}  // namespace happo
