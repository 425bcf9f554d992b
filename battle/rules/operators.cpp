/*
 * Applies the operators' effects to a battle: bonuses for the player's operator in a dungeon,
 * bonuses for both sides' operators in the arena, and the arena Priest's heal in a later round.
 * The bonuses are written straight into the state without log entries, while the heal goes through
 * SingleHealing_Run and is logged like any other.
 */
#include "battle/rules/operators.h"

#include <algorithm>
#include <initializer_list>

#include "battle/rules/effects.h"
#include "platform/rules/numbers.h"

namespace happo {
namespace {

constexpr int PriestHealRound = 5;
constexpr int MegamiBlessing = 100;

void Add(int& value, Amount amount) { value = Saturate(value + amount); }

// Fifths are rounded down, so 104 becomes 124. For HP the maximum grows by a fifth of its own,
// which keeps the proportion: 50 of 100 becomes 60 of 120.
void RaiseByAFifth(BattleState& state, BMNumber battler, std::initializer_list<Stat> stats) {
  for (Stat stat : stats) {
    Add(state.stat(battler, stat), state.stat(battler, stat) / 5);
    if (stat == Stat::HP) Add(state.BM_MAXHP[battler], state.BM_MAXHP[battler] / 5);
  }
}

void GiveAUseOfEachSkill(BattleState& state, BMNumber battler) {
  for (PerBattler<int>& uses : state.BM_Skill_Point) ++uses[battler];
}

// Speed turns into attack, for the first round.
void Ambush(BattleState& state, BMNumber battler) {
  Add(state.BM_ATK[battler], state.BM_SPD[battler] / 3);
  Add(state.BM_Round_ATK[battler], state.BM_SPD[battler] / 3);
}

void ApplyArenaOperator(BattleState& state, const Side& side) {
  using enum Stat;
  const BMNumber first = side.front();
  switch (state.ArenaOperatorOf(first)) {
    case Operator::Adventure:
      // Only the first battler of the side gets Cover, and likewise Revive under an arena Priest;
      // the dungeon Priest gives Revive to the whole party, but only against a boss.
      state.BM_Condition[first] = Condition::Cover;
      RaiseByAFifth(state, first, {HP, ATK, DEF, POW, SPD});
      GiveAUseOfEachSkill(state, first);
      break;
    case Operator::Priest:
      state.BM_Condition[first] = Condition::Revive;
      for (BMNumber battler : side) RaiseByAFifth(state, battler, {POW});
      break;
    case Operator::Scout:
      for (BMNumber battler : side) {
        // Speed is raised before Ambush takes its third: SPD 100 becomes 120 and adds 40 to
        // attack, not 33.
        RaiseByAFifth(state, battler, {SPD});
        Ambush(state, battler);
      }
      break;
    case Operator::Magic:
      for (BMNumber foe : FoesOf(first))
        state.BM_Skill_Point[0][foe] = std::max(state.BM_Skill_Point[0][foe] - 1, 0);
      break;
    case Operator::Leader:
      for (BMNumber battler : side) RaiseByAFifth(state, battler, {HP, ATK, DEF});
      break;
    case Operator::Supporter:
      for (BMNumber battler : side) GiveAUseOfEachSkill(state, battler);
      break;
    case Operator::Megami:
      for (BMNumber battler : side) {
        for (Stat stat : CombatStats) Add(state.stat(battler, stat), MegamiBlessing);
      }
      // Both flags belong to the battle, not to a side. Either side's Megami therefore stops the
      // lowering of stats in SingleStatusChange and the hit reactions in SingleDamage_Run for
      // everyone.
      state.CanChengeStatusFlag = false;
      state.CanDamageReactionFlag = false;
      break;
    case Operator::None:
      break;
  }
}

}  // namespace

void DungeonOperatorEffectCall(BattleState& state, bool boss) {
  for (BMNumber monster : PlayerSide) {
    if (state.UseOperatorNumber == Operator::Scout) Ambush(state, monster);
    if (state.UseOperatorNumber == Operator::Priest && boss)
      state.BM_Condition[monster] = Condition::Revive;
  }
}

// The order of the sides matters. If an enemy's first skill has no uses left, the player's Magic
// leaves it at 0 and the enemy's Supporter then makes it 1; the other way round it would end at 0.
void ArenaOperatorEffectCall(BattleState& state) {
  ApplyArenaOperator(state, PlayerSide);
  ApplyArenaOperator(state, EnemySide);
}

void ArenaOperatorHeal(Battle& battle) {
  if (battle.state.BattleRound != PriestHealRound) return;
  for (BMNumber battler : Everyone) {
    if (battle.state.ArenaOperatorOf(battler) != Operator::Priest) continue;
    // Each battler is the cause of its own heal, worth half its POW rounded down, so 121 heals 60.
    // One that is down logs a miss instead.
    SingleHealing_Run(battle, {battler, Code(LogIcon::PriestHeal), Effect{58}}, battler,
                      battle.state.BM_POW[battler] / 2);
  }
}

}  // namespace happo
