/*
 * Plays a battle round by round on one shared BattleState. Commands are stored for each battler as
 * a slot and a skill, then NextAction walks the sorted order by next_position and has SkillStart
 * carry them out. StartRound has to run first, as it sets that order and puts the position back to
 * 0. Any outcome but Undecided ends the battle at once, without the rest of the round.
 */
#include "battle/rules/rounds.h"

#include <algorithm>
#include <utility>

#include "battle/rules/cast.h"
#include "battle/rules/passives.h"
#include "catalogue/db.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

// The rounds from which the arena's goddess no longer holds these back.
constexpr int FirstRoundOfLowerings = 2;
constexpr int FirstRoundOfReactions = 4;

// No command input and no tactic picks a passive. Should one arrive as an action, only these act.
constexpr std::array PassivesThatAct{149, 183, 218, 233, 243, 250, 279, 280};

// A passive that does not act still costs its use in SkillStart and is reported as an action.
bool ActsOnCommand(int skill) {
  return DB::SkillType[skill] != SkillType::Passive ||
         std::ranges::count(PassivesThatAct, skill) > 0;
}

// The fallen choose too, since they may be raised before their turn.
void ChooseCommands(Battle& battle, const Side& side) {
  for (BMNumber battler : side) battle.skills.choose_command(battle.state, battle.random, battler);
}

void EnemyAutoBattleSet(Battle& battle) { ChooseCommands(battle, EnemySide); }

void ResetRoundStatus(BattleState& state) {
  for (BMNumber battler : Everyone) {
    for (Stat stat : CombatStats) {
      const Amount boost = std::exchange(state.round_boost(battler, stat), 0);
      int& value = state.stat(battler, stat);
      // A stat lowered during the round can be smaller than its boost: 20 with a boost of 30 ends
      // at 0, not -10.
      value = std::max(Saturate(value - boost), 0);
    }
  }
}

Outcome PlayRound(Battle& battle) {
  // The player's side chooses before StartRound lets the enemies choose. Both are handed the same
  // dice, so swapping them could turn one seed into another battle.
  AutoBattleSet(battle);
  StartRound(battle);
  while (NextAction(battle)) {
    if (const Outcome outcome = HpCheck(battle.state); outcome != Outcome::Undecided)
      return outcome;
  }
  return EndRound(battle);
}

}  // namespace

void Sort(BattleState& state) {
  state.BM_ActionSort = Everyone;
  // This sort is not stable, so the slot has to settle equal SPD for the order to be the same
  // everywhere.
  std::ranges::sort(state.BM_ActionSort, [&](BMNumber a, BMNumber b) {
    return state.BM_SPD[a] != state.BM_SPD[b] ? state.BM_SPD[a] > state.BM_SPD[b] : a < b;
  });
}

Outcome OpenRound(BattleState& state) {
  Sort(state);
  ++state.BattleRound;
  if (state.BattleRound >= FirstRoundOfLowerings) state.CanChengeStatusFlag = true;
  if (state.BattleRound >= FirstRoundOfReactions) state.CanDamageReactionFlag = true;
  // The round numbered RoundLimit is still played; the battle ends as the next one opens.
  if (state.BattleRound <= RoundLimit) return Outcome::Undecided;
  return state.arena ? Outcome::Draw : Outcome::Loss;
}

int SkillInSlot(const BattleState& state, BMNumber battler, int slot) {
  return slot == NoSlot ? NormalAttack : state.BM_Skill_ID[slot][battler];
}

void SetCommand(BattleState& state, BMNumber battler, int slot) {
  state.ActionSkillSlotNumber[battler] = slot;
  state.UseSkill_ID[battler] = SkillInSlot(state, battler, slot);
}

void AutoBattleSet(Battle& battle) { ChooseCommands(battle, PlayerSide); }

void StartRound(Battle& battle) {
  Sort(battle.state);
  battle.state.next_position = 0;
  EnemyAutoBattleSet(battle);
  RoundStartSkill(battle);
}

std::optional<BMNumber> NextAction(Battle& battle) {
  BattleState& state = battle.state;
  while (state.next_position < BattlerCount) {
    const BMNumber actor = state.BM_ActionSort[state.next_position++];
    // The fallen are passed over before the flag is read, so a skip waits for the next battler
    // standing and is used up on that one alone.
    if (state.IsDown(actor) || std::exchange(state.BM_Action_SkipFlag, false)) continue;
    SkillStart(battle, actor);
    return actor;
  }
  return std::nullopt;
}

void SkillStart(Battle& battle, BMNumber attacker) {
  BattleState& state = battle.state;
  // The stun costs this one action and no use of the skill, and is then over.
  if (state.BM_Condition[attacker] == Condition::Stun) {
    state.BM_Condition[attacker] = Condition::None;
    return;
  }
  const int skill = state.UseSkill_ID[attacker];
  if (ActsOnCommand(skill)) battle.skills.run(skill, Cast(battle, skill, attacker, attacker));
  if (const int slot = state.ActionSkillSlotNumber[attacker]; slot != NoSlot) {
    // A foe may have drained the last use since the command was given.
    int& uses = state.BM_Skill_Point[slot][attacker];
    uses = std::max(uses - 1, 0);
  }
  battle.listener.Acted(attacker);
}

Outcome EndRound(Battle& battle) {
  BattleState& state = battle.state;
  RoundEndSkill(battle);
  if (const Outcome outcome = HpCheck(state); outcome != Outcome::Undecided) return outcome;
  // Comes after the round-end passives, which thus still work with the boosted stats.
  ResetRoundStatus(state);
  // A skip set by the last to act would otherwise fall on someone in the next round.
  state.BM_Action_SkipFlag = false;
  // The enemies need no reset, since StartRound has them choose anew.
  for (BMNumber monster : PlayerSide) {
    SetCommand(state, monster, NoSlot);
    state.Target_ID[monster] = 0;
  }
  return Outcome::Undecided;
}

Outcome PlayOut(Battle& battle) {
  Outcome outcome = Outcome::Undecided;
  while (outcome == Outcome::Undecided) {
    outcome = OpenRound(battle.state);
    if (outcome == Outcome::Undecided) outcome = PlayRound(battle);
  }
  return outcome;
}

}  // namespace happo
