// The monsters of the current run, and the three of them that go into battle.
#pragma once

#include "savedata/monster.h"

namespace happo {

class Keys;

inline constexpr int RosterSlots = 40;

struct RosterData {
  int UM_Count = 0;     // the live monsters fill the slots below this
  int UM_MaxCount = 0;  // follows from the items and the operator, and is not stored
  Slots<int, RosterSlots> UM_ID{}, UM_LEVEL{}, UM_SkillCount{};
  Slots<int, RosterSlots> UM_HP{}, UM_MAXHP{}, UM_ATK{}, UM_DEF{}, UM_POW{}, UM_SPD{};
  Columns<int, SkillPlaces, RosterSlots> UM_SKILL{};
  Columns<int, DNAPlaces, RosterSlots> UM_DNA{};
  Columns<int, StatCount, RosterSlots> UM_BONUS{}, UM_AddRank{};  // [stat][slot]

  // The roster slot in each party place, or EmptyMarker.
  Slots<int, PartySize> SortieMonster = Slots<int, PartySize>::Filled(EmptyMarker);

  Monster RosterMonster(int slot) const;
  void SetRosterMonster(int slot, const Monster& monster);
  bool RosterIsFull() const { return UM_Count >= UM_MaxCount; }

  // Closes the gap, and leaves SortieMonster to the caller.
  void Dismiss(int slot);

  // Empties one DNA place. The stats show it only when they are next computed.
  void DNADestroy(int MonsterNumber, int TargetDNANumber);

  void RosterKeys(Keys& keys);

  bool operator==(const RosterData&) const = default;
};

}  // namespace happo
