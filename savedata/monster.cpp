/*
 * Makes fresh catalogue monsters, and the reduced copies that later runs can start from.
 */
#include "savedata/monster.h"

#include <algorithm>

namespace happo {
namespace {

constexpr int MaxKeptLevel = 100;

// Rounds down and adds 1, so that even 0 gives 1: level 47 becomes 10, and level 495 reaches the
// cap of 100.
constexpr int KeptShare(int value) { return value / 5 + 1; }

}  // namespace

Monster NewMonster(int id, int level) {
  Monster monster{.ID = id, .LEVEL = level, .SkillCount = 1};
  monster.SKILL[0] = id;
  return monster;
}

Monster KeptForm(const Monster& monster) {
  Monster kept{.ID = monster.ID,
               .LEVEL = std::min(KeptShare(monster.LEVEL), MaxKeptLevel),
               .SkillCount = monster.SkillCount,
               .SKILL = monster.SKILL,
               .DNA = monster.DNA};
  for (Stat stat : Stats) kept.BONUS[stat] = KeptShare(monster.BONUS[stat]);
  return kept;
}

}  // namespace happo
