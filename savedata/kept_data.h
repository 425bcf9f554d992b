// The monsters kept from earlier runs. Their stats are computed when they are used. A slot that was
// never filled holds kind 0 at level 0 with no skills, and can be chosen like any other.
#pragma once

#include "savedata/monster.h"

namespace happo {

class Keys;

inline constexpr int KeptSlots = 16;
inline constexpr int MaxExtraKeeps = 2;

struct KeptData {
  int IM_Unlock = 0;          // the last slot that is open
  int IM_CanCountUnlock = 0;  // a run may leave one monster more than this
  int IM_Count = 0;           // how many the current run has left so far
  Slots<int, KeptSlots> IM_ID{}, IM_LEVEL{}, IM_SkillCount{};
  Columns<int, SkillPlaces, KeptSlots> IM_SKILL{};
  Columns<int, DNAPlaces, KeptSlots> IM_DNA{};
  Columns<int, StatCount, KeptSlots> IM_BONUS{};  // [stat][slot]

  // Every monster is kept at level 1 or more.
  bool IsVacant(int slot) const { return IM_LEVEL[slot] == 0; }
  Monster KeptMonster(int slot) const;
  void SetKeptMonster(int slot, const Monster& monster);

  void KeptKeys(Keys& keys);
};

}  // namespace happo
