// The three enemies of the current room. They have no bonuses and no added ranks.
#pragma once

#include "savedata/monster.h"

namespace happo {

class Keys;

struct EnemyData {
  bool EnemySetFlag = false;  // this room's trio is rolled, and stays until it is beaten
  Slots<int, PartySize> EM_ID{}, EM_LEVEL{}, EM_SkillCount{};
  Slots<int, PartySize> EM_HP{}, EM_MAXHP{}, EM_ATK{}, EM_DEF{}, EM_POW{}, EM_SPD{};
  Columns<int, SkillPlaces, PartySize> EM_SKILL{};
  Columns<int, DNAPlaces, PartySize> EM_DNA =
      Columns<int, DNAPlaces, PartySize>::Filled(Slots<int, PartySize>::Filled(EmptyMarker));

  Monster EnemyMonster(int slot) const;
  void SetEnemyMonster(int slot, const Monster& monster);

  // Computes the five stats of a slot. Its HP is left to the caller.
  void EnemyMonsterStatusMath(int MonsterNumber);

  void EnemyKeys(Keys& keys);

  bool operator==(const EnemyData&) const = default;
};

}  // namespace happo
