// How a skill's raw damage becomes lost HP.
#pragma once

#include "battle/rules/battle.h"

namespace happo {

// An attack: passives, conditions and elements weigh in, and both battlers react. Returns the HP
// taken.
int SingleDamage_Run(Battle& battle, const Cause& cause, BMNumber target, int damage,
                     Element element);

// Against DEF alone and without reactions, so that a counter is not countered.
void SingleDamage_DontReaction_Run(Battle& battle, const Cause& cause, BMNumber target, int damage);

int Damage_AttackerCondition_Math(int damage, Condition condition, Element element);
int Damage_TargetCondition_Math(int damage, Condition condition, Element element);

// The multiplier for the element's advantage over the target and for matching the floor.
float ElementDamageMath(const BattleState& state, BMNumber attacker, BMNumber target,
                        Element element);

// The damage divided by DEF, plus a random 5 to 10 percent of the damage.
int Damage_Math(Random& random, int damage, int def);

}  // namespace happo
