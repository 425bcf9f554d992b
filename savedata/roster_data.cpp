/*
 * Converts between the roster's columns and whole monsters, and uses those rows to close gaps and
 * to save or load each slot. `PairCells` is the one list of what belongs to a monster, shared by
 * reading and writing. A field absent from it would be lost whenever a monster moves to another
 * slot.
 */
#include "savedata/roster_data.h"

#include "savedata/columns.h"
#include "savedata/monster_keys.h"

namespace happo {
namespace {

void PairCells(auto& roster, int slot, auto& monster, auto pair) {
  pair(roster.UM_ID[slot], monster.ID);
  pair(roster.UM_LEVEL[slot], monster.LEVEL);
  pair(roster.UM_SkillCount[slot], monster.SkillCount);
  pair(roster.UM_HP[slot], monster.HP);
  pair(roster.UM_MAXHP[slot], monster.stats[Stat::HP]);
  pair(roster.UM_ATK[slot], monster.stats[Stat::ATK]);
  pair(roster.UM_DEF[slot], monster.stats[Stat::DEF]);
  pair(roster.UM_POW[slot], monster.stats[Stat::POW]);
  pair(roster.UM_SPD[slot], monster.stats[Stat::SPD]);
  PairPlaces(roster.UM_SKILL, slot, monster.SKILL, pair);
  PairPlaces(roster.UM_DNA, slot, monster.DNA, pair);
  PairPlaces(roster.UM_BONUS, slot, monster.BONUS, pair);
  PairPlaces(roster.UM_AddRank, slot, monster.AddRank, pair);
}

}  // namespace

Monster RosterData::RosterMonster(int slot) const {
  Monster monster;
  PairCells(*this, slot, monster, ReadCell);
  return monster;
}

void RosterData::SetRosterMonster(int slot, const Monster& monster) {
  PairCells(*this, slot, monster, WriteCell);
}

// With 4 monsters, dismissing slot 1 moves slots 2 and 3 down by one and blanks slot 3. `slot`
// must be below the old count. Slot numbers held in SortieMonster are not adjusted here.
void RosterData::Dismiss(int slot) {
  --UM_Count;
  for (; slot < UM_Count; ++slot) SetRosterMonster(slot, RosterMonster(slot + 1));
  SetRosterMonster(UM_Count, {});
}

void RosterData::DNADestroy(int MonsterNumber, int TargetDNANumber) {
  if (TargetDNANumber < 0 || TargetDNANumber >= ActiveDNAPlaces) return;
  UM_DNA[TargetDNANumber][MonsterNumber] = EmptyMarker;
}

void RosterData::RosterKeys(Keys& keys) {
  keys.Number("UM_Count", UM_Count, allowed::Count(UM_MaxCount));
  // Runs to the capacity rather than to UM_Count, so that the blank `Dismiss` leaves behind also
  // replaces the old monster in the store.
  for (int slot = 0; slot < UM_MaxCount; ++slot) {
    Monster monster = RosterMonster(slot);
    MonsterKeys slot_keys(keys, "UM_", slot);
    slot_keys.Nature(monster);
    slot_keys.Strength(monster);
    slot_keys.Bonuses(monster);
    slot_keys.AddedRanks(monster);
    SetRosterMonster(slot, monster);
  }
  keys.Numbers("SortieMonster", SortieMonster, {.max = RosterSlots - 1, .fallback = EmptyMarker});
}

}  // namespace happo
