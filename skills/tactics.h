// The twenty tactics by which enemies, and the player's monsters in automatic battle, choose a
// skill and a target.
#pragma once

#include "battle/rules/battle_state.h"

namespace happo {

class Random;

// A tactic that draws lots gives up after this many.
inline constexpr int MaxTacticDraws = 11;

// The slot that a tactic picks, or NoSlot for the normal attack.
int AutoSkillChoice(const BattleState& state, Random& random, BMNumber battler, int tactic);

// The battler of a side that a rule picks.
BMNumber AutoTargetChoice(const BattleState& state, Random& random, BMNumber battler,
                          AutoTargetRule rule, const Side& side);

// A tactic's target for a skill; slot 0 when the skill needs none.
BMNumber AutoBattleTargetChoice(const BattleState& state, Random& random, BMNumber battler,
                                int tactic, int skill);

}  // namespace happo
