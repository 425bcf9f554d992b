#include "arena/rules/deck_rules.h"

#include "arena/rules/dna_builds.h"
#include "catalogue/codes.h"
#include "catalogue/db.h"

namespace happo {
namespace {

std::optional<DeckFault> FaultOf(const ClassMatchUserData::Fighter& fighter) {
  if (fighter.SkillCount < 1) return DeckFault::NoSkill;
  if (fighter.Skill[0] != fighter.ID) return DeckFault::ForeignSkill;
  if (fighter.SkillCount > SkillRoom(fighter.ID)) return DeckFault::TooManySkills;
  // The battle looks at every place for a skill that acts by itself, so those past the count hold
  // what play leaves there: the empty marker of a caught monster, or the 0 that fusion clears to.
  for (std::size_t place = fighter.SkillCount; place < fighter.Skill.size(); ++place) {
    if (fighter.Skill[place] != EmptyMarker && fighter.Skill[place] != 0)
      return DeckFault::UnheldSkill;
  }
  if (!IsArenaBuild(fighter.ID, fighter.stats)) return DeckFault::NoBuild;
  return std::nullopt;
}

}  // namespace

int SkillRoom(int kind) { return 1 + DB::MonsterSkillSlot[kind]; }

std::optional<DeckFaultAt> FindDeckFault(const ClassMatchUserData& deck) {
  for (int place = 0; place < PartySize; ++place) {
    if (const std::optional<DeckFault> fault = FaultOf(deck.m[place])) return {{*fault, place}};
  }
  return std::nullopt;
}

}  // namespace happo
