// What every operation of the rules is handed: the state, the dice, the skills and whoever listens.
#pragma once

#include "battle/rules/battle_listener.h"
#include "battle/rules/battle_state.h"

namespace happo {

class Cast;
class Random;

// The rules' way into skills/, which is built on top of them.
struct SkillBook {
  void (*run)(int skill, Cast cast);
  // Sets a battler's skill and target for the round by its tactic.
  void (*choose_command)(BattleState& state, Random& random, BMNumber battler);
};

struct Battle {
  BattleState& state;
  Random& random;
  const SkillBook& skills;
  BattleListener& listener;
};

// Who brings an effect about, with which skill, and how it sounds.
struct Cause {
  int attackerID;  // a BMNumber or a crystal
  int SkillID;     // or a LogIcon
  Effect effect;
};

}  // namespace happo
