/*
 * Turns two published decks into one lineup and plays it out with nobody watching. LineupOf copies
 * both decks, floor element and seed into the lineup, and FightArenaBattle sets up a battle from
 * it, runs that to its end and translates the outcome. State and dice are made afresh for each
 * fight, so nothing carries over from one to the next.
 */
#include "arena/rules/arena_battle.h"

#include "battle/rules/rounds.h"
#include "platform/rules/random.h"
#include "savedata/stat_formulas.h"
#include "skills/skill_book.h"

namespace happo {
namespace {

Battler ToBattler(const ClassMatchUserData::Fighter& fighter) {
  return {.ID = fighter.ID,
          .LEVEL = ArenaLevel,
          .HP = fighter.stats[Stat::HP],
          .MAXHP = fighter.stats[Stat::HP],
          .ATK = fighter.stats[Stat::ATK],
          .DEF = fighter.stats[Stat::DEF],
          .POW = fighter.stats[Stat::POW],
          .SPD = fighter.stats[Stat::SPD],
          .SkillCount = fighter.SkillCount,
          .SKILL = fighter.Skill,
          .tactic = fighter.Tactics};
}

}  // namespace

ArenaLineup LineupOf(const ClassMatchUserData& own, const ClassMatchUserData& enemy,
                     Element floor_element, std::uint32_t seed) {
  ArenaLineup lineup{.floor_element = floor_element,
                     .ArenaDeckOperator = own.Operatoer,
                     .EnemyOperator = enemy.Operatoer,
                     .seed = seed};
  for (int place = 0; place < PartySize; ++place) {
    lineup.battlers[place] = ToBattler(own.m[place]);
    // The player's side fills the first PartySize places and the enemy's the next, so enemy place
    // 0 is battler PartySize.
    lineup.battlers[PartySize + place] = ToBattler(enemy.m[place]);
  }
  return lineup;
}

ArenaOutcome ArenaOutcomeOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return ArenaOutcome::Win;
    case Outcome::Loss:
      return ArenaOutcome::Loss;
    default:
      return ArenaOutcome::Draw;
  }
}

ArenaOutcome FightArenaBattle(const ArenaLineup& lineup) {
  // Declared ahead of the battle built on them, so they are destroyed after it.
  BattleState state;
  Random random;
  BattleListener quiet;
  Battle battle{state, random, AllSkills, quiet};
  FirstBattleSet(battle, lineup);
  return ArenaOutcomeOf(PlayOut(battle));
}

}  // namespace happo
