#include "monsters/rules/roster_changes.h"

#include <algorithm>

#include "monsters/rules/alchemy.h"

namespace happo {
namespace {

// The roster must always be able to field a party.
bool CanSpare(const RosterData& roster, int count) { return roster.UM_Count - count >= PartySize; }

Refusal PartyCanBeGivenUp(const RosterData& roster) {
  if (!CanSpare(roster, 1)) return Message::ThreeOrFewerMonsters;
  return std::nullopt;
}

// Only once nothing can refuse the change: a refused one leaves the party as it was, in memory as
// in the store.
void GiveUpParty(RosterData& roster) { roster.SortieMonster.fill(EmptyMarker); }

// The later slot goes first, so that the earlier one does not move.
void RemoveParents(UserData& userData, const ParentSlots& slots) {
  userData.MonsterDestroy(std::ranges::max(slots));
  userData.MonsterDestroy(std::ranges::min(slots));
}

void FormulationOnlryMonsterCheckMission(UserData& userData) {
  userData.Achieve(FusionOnlyMission);
  userData.Mission_SAVE();
}

}  // namespace

bool BothChosen(const ParentSlots& slots) { return std::ranges::count(slots, EmptyMarker) == 0; }

Parents ParentsIn(const RosterData& roster, const ParentSlots& slots) {
  return {roster.RosterMonster(slots[0]), roster.RosterMonster(slots[1])};
}

Refusal Discard(UserData& userData, int slot) {
  if (const Refusal refusal = PartyCanBeGivenUp(userData)) return refusal;
  GiveUpParty(userData);
  userData.MonsterDestroy(slot);
  return std::nullopt;
}

Refusal Formulation(UserData& userData, const ParentSlots& slots, FusionLock lock, DB& db,
                    Random& random) {
  if (!BothChosen(slots)) return Message::TwoMonstersNeeded;
  if (const Refusal refusal = PartyCanBeGivenUp(userData)) return refusal;

  GiveUpParty(userData);
  const Monster child =
      Fuse(ParentsIn(userData, slots), lock, userData, userData.UseOperatorNumber, db, random);
  RemoveParents(userData, slots);  // first, so that even a full roster has room
  userData.MonsterAdd(child);
  ++userData.FormulationCount;
  userData.Score_SAVE();
  if (IsFusionOnly(child.ID) && !lock.engaged()) FormulationOnlryMonsterCheckMission(userData);
  return std::nullopt;
}

Refusal Alchemy(UserData& userData, const ParentSlots& slots, Random& random) {
  if (!BothChosen(slots)) return Message::TwoMonstersNeeded;
  if (const Refusal refusal = PartyCanBeGivenUp(userData)) return refusal;
  if (userData.UAM_Count == DB::UAM_MaxCount) return Message::CrystalsFull;
  if (!CanSpare(userData, ParentCount)) return Message::FourOrFewerMonsters;

  GiveUpParty(userData);
  userData.CrystalAdd(MakeCrystal(ParentsIn(userData, slots), random));
  RemoveParents(userData, slots);
  userData.ResolveRoom();
  userData.Dungeon_SAVE();
  return std::nullopt;
}

}  // namespace happo
