// The course of a round: OpenRound, the player's commands, StartRound, NextAction until none is
// left, EndRound. The screen takes these steps with pauses between them; PlayOut takes them in one
// go.
#pragma once

#include <optional>

#include "battle/rules/battle.h"

namespace happo {

// Orders the battlers by SPD, the lower slot first on a tie.
void Sort(BattleState& state);

// Past the round limit a dungeon battle is lost and an arena battle drawn.
Outcome OpenRound(BattleState& state);

// Commands the skill in a slot, or the normal attack for NoSlot.
void SetCommand(BattleState& state, BMNumber battler, int slot);
int SkillInSlot(const BattleState& state, BMNumber battler, int slot);

// The tactics command the player's monsters.
void AutoBattleSet(Battle& battle);

// Fixes the order, lets the enemies choose and fires the round-start passives.
void StartRound(Battle& battle);

// Lets the next battler that can act do so and returns it; nobody when the round has run. HpCheck
// follows each.
std::optional<BMNumber> NextAction(Battle& battle);

// Carries out a battler's command and spends a use of the skill, unless the battler is stunned.
void SkillStart(Battle& battle, BMNumber attacker);

// Fires the round-end passives and, unless they decide the battle, takes the round's boosts and
// commands back.
Outcome EndRound(Battle& battle);

// Fights a battle that has been set up to its end, with everyone on their tactics.
Outcome PlayOut(Battle& battle);

}  // namespace happo
