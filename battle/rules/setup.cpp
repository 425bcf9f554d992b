/*
 * Turns a lineup into a battle ready for its first round. Both overloads replace the whole state
 * through FreshState, add what belongs to their kind of battle, and only then call the operators
 * and the battle-start passives, which therefore meet the state as the operators left it.
 */
#include "battle/rules/setup.h"

#include "battle/rules/operators.h"
#include "battle/rules/passives.h"
#include "catalogue/db.h"
#include "platform/rules/random.h"

namespace happo {
namespace {

BattleState FreshState(const PerBattler<Battler>& battlers, Element floor_element) {
  BattleState state;
  state.BattleFloorElement = floor_element;
  for (BMNumber number : Everyone) {
    const Battler& battler = battlers[number];
    state.BM_ID[number] = battler.ID;
    state.BM_LEVEL[number] = battler.LEVEL;
    state.BM_HP[number] = battler.HP;
    state.BM_MAXHP[number] = battler.MAXHP;
    state.BM_ATK[number] = battler.ATK;
    state.BM_DEF[number] = battler.DEF;
    state.BM_POW[number] = battler.POW;
    state.BM_SPD[number] = battler.SPD;
    state.BM_SKillCount[number] = battler.SkillCount;
    state.BM_AutoBattleSetting[number] = battler.tactic;
    for (int slot = 0; slot < SkillSlotCount; ++slot) {
      state.BM_Skill_ID[slot][number] = battler.SKILL[slot];
      // Uses come from the catalogue, not the lineup. Every slot is looked up whatever SkillCount
      // says, so the table needs an entry for EmptyMarker too.
      state.BM_Skill_Point[slot][number] = DB::SkillPoint[battler.SKILL[slot]];
    }
  }
  return state;
}

}  // namespace

void FirstBattleSet(Battle& battle, const DungeonLineup& lineup) {
  battle.random.Seed(lineup.seed);
  BattleState& state = battle.state;
  state = FreshState(lineup.battlers, lineup.floor_element);
  state.UseOperatorNumber = lineup.UseOperatorNumber;
  if (lineup.extra_first_skill_use) {
    // Comes on top of the catalogue's count, so 3 uses become 4, and goes to the first slot
    // whatever it holds.
    for (BMNumber monster : PlayerSide) ++state.BM_Skill_Point[0][monster];
  }
  DungeonOperatorEffectCall(state, lineup.boss);
  BattleStartSkill(battle);
}

void FirstBattleSet(Battle& battle, const ArenaLineup& lineup) {
  battle.random.Seed(lineup.seed);
  BattleState& state = battle.state;
  state = FreshState(lineup.battlers, lineup.floor_element);
  // Set after FreshState, whose result would overwrite it. OpenRound reads it to choose between a
  // draw and a loss at the round limit.
  state.arena = true;
  state.ArenaDeckOperator = lineup.ArenaDeckOperator;
  state.EnemyOperator = lineup.EnemyOperator;
  ArenaOperatorEffectCall(state);
  BattleStartSkill(battle);
}

}  // namespace happo
