#include "savedata/kept_data.h"

#include <algorithm>

#include "savedata/columns.h"
#include "savedata/monster_keys.h"
#include "savedata/roster_data.h"

namespace happo {
namespace {

void PairCells(auto& kept, int slot, auto& monster, auto pair) {
  pair(kept.IM_ID[slot], monster.ID);
  pair(kept.IM_LEVEL[slot], monster.LEVEL);
  pair(kept.IM_SkillCount[slot], monster.SkillCount);
  PairPlaces(kept.IM_SKILL, slot, monster.SKILL, pair);
  PairPlaces(kept.IM_DNA, slot, monster.DNA, pair);
  PairPlaces(kept.IM_BONUS, slot, monster.BONUS, pair);
}

// A slot that holds no monster holds nothing else either, whatever an older save left in its
// places. One with a kind or skills but no level holds a monster that has lost only its level.
Monster Settled(Monster kept) {
  if (!IsVacancy(kept)) return kept;
  if (kept.ID == 0 && kept.SkillCount == 0) return Vacancy;
  kept.LEVEL = 1;
  return kept;
}

}  // namespace

Monster KeptData::KeptMonster(int slot) const {
  Monster monster;
  PairCells(*this, slot, monster, ReadCell);
  return monster;
}

void KeptData::SetKeptMonster(int slot, const Monster& monster) {
  PairCells(*this, slot, monster, WriteCell);
}

bool KeptData::WasKept(int roster_slot) const {
  return std::ranges::find(IM_RosterSlot, roster_slot) != IM_RosterSlot.end();
}

void KeptData::NoteKept(int roster_slot) {
  if (IM_Count >= 0 && IM_Count < MostKeepsPerRun) IM_RosterSlot[IM_Count] = roster_slot;
  ++IM_Count;
}

void KeptData::ForgetKept() {
  IM_Count = 0;
  IM_RosterSlot.fill(EmptyMarker);
}

void KeptData::KeptKeys(Keys& keys) {
  using enum MonsterKeys::Spelling;
  keys.Number("IM_Unlock", IM_Unlock, allowed::Count(KeptSlots - 1));
  keys.Number("IM_Count", IM_Count, allowed::Tally);
  // One key, so that a save from before it reads as a run that has kept nothing.
  keys.List("IM_RosterSlot_savedata", IM_RosterSlot,
            {.max = RosterSlots - 1, .fallback = EmptyMarker},
            Slots<int, MostKeepsPerRun>::Filled(EmptyMarker));
  keys.Number("IM_CanCountUnlock", IM_CanCountUnlock, allowed::Count(MaxExtraKeeps));
  for (int slot = 0; slot < KeptSlots; ++slot) {
    Monster monster = Settled(KeptMonster(slot));
    MonsterKeys slot_keys(keys, "IM_", slot, slot == 0 ? Capitals : Numbered);
    slot_keys.Nature(monster);
    slot_keys.Bonuses(monster);
    SetKeptMonster(slot, Settled(monster));
  }
}

}  // namespace happo
