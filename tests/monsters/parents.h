// Parents made to order, and dice that always fall the same way.
#pragma once

#include <algorithm>
#include <vector>

#include "monsters/rules/fusion.h"
#include "platform/rules/random.h"

namespace happo {

// The first kind that `wanted` accepts.
int KindWhere(auto wanted) { return *std::ranges::find_if(MonsterIDs, wanted); }

inline int KindWithSkillSlots(int slots) {
  return KindWhere([=](int kind) { return DB::MonsterSkillSlot[kind] == slots; });
}

inline Monster WithSkills(int kind, const std::vector<int>& inherited) {
  Monster monster = NewMonster(kind, 1);
  for (int skill : inherited) monster.SKILL[monster.SkillCount++] = skill;
  return monster;
}

inline Monster WithDNA(int kind, const std::vector<int>& dna) {
  Monster monster = NewMonster(kind, 1);
  std::ranges::copy(dna, monster.DNA.begin());
  return monster;
}

// Every draw lands this many hundredths of the way through its range.
class LoadedDice : public Random {
 public:
  explicit LoadedDice(int hundredths) : hundredths_(hundredths) {}

 protected:
  std::uint32_t Next() override {
    return static_cast<std::uint32_t>((hundredths_ + 0.5) / 100 * 0x1p32);
  }

 private:
  int hundredths_;
};

}  // namespace happo
