#include "arena/rules/deck_rules.h"

#include "catalogue/db.h"
#include "savedata/stat_formulas.h"

namespace happo {

int SkillRoom(int kind) { return 1 + DB::MonsterSkillSlot[kind]; }

std::optional<DeckFault> FindDeckFault(const ClassMatchUserData& deck) {
  for (const ClassMatchUserData::Fighter& fighter : deck.m) {
    if (fighter.SkillCount > SkillRoom(fighter.ID)) return DeckFault::TooManySkills;
    const StatValues caps = ArenaStatCaps(fighter.ID);
    for (Stat stat : Stats) {
      if (fighter.stats[stat] > caps[stat]) return DeckFault::StatAboveCap;
    }
  }
  return std::nullopt;
}

}  // namespace happo
