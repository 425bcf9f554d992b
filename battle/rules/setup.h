// Sets a battle up from plain descriptions of who fights, and where.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

// A monster as it enters a battle.
struct Battler {
  int ID = 0;
  int LEVEL = 1;
  int HP = 1, MAXHP = 1, ATK = 1, DEF = 1, POW = 1, SPD = 1;
  int SkillCount = 0;
  std::array<int, SkillSlotCount> SKILL{EmptyMarker, EmptyMarker, EmptyMarker, EmptyMarker,
                                        EmptyMarker};
  int tactic = 0;
};

// Each lineup names the seed of its dice, which the set-up gives the generator before anything
// else: the same lineup and seed are the same battle, fought again after a kill or on another host.
struct DungeonLineup {
  PerBattler<Battler> battlers;
  Element floor_element = Element::Earth;
  Operator UseOperatorNumber = Operator::None;
  bool boss = false;
  bool extra_first_skill_use = false;  // an artifact's gift to the player's monsters
  std::uint32_t seed = 0;
};

// Every kind and skill must be one that the catalogue knows.
struct ArenaLineup {
  PerBattler<Battler> battlers;
  Element floor_element = Element::Earth;
  Operator ArenaDeckOperator = Operator::None;
  Operator EnemyOperator = Operator::None;
  std::uint32_t seed = 0;
};

// Both seed the dice and start from a fresh state, then apply the operators and fire the
// battle-start passives.
void FirstBattleSet(Battle& battle, const DungeonLineup& lineup);
void FirstBattleSet(Battle& battle, const ArenaLineup& lineup);

}  // namespace happo
