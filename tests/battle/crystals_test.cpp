/*
 * Applies crystal effects to a fight and compares the stats, conditions and log with worked
 * figures. CrystalAwake serves the player's side, battlers 0 to 2, and EnemyCrystal the other,
 * with EnemyCrystalSet choosing the enemies' effects by floor.
 */
#include "battle/rules/crystals.h"

#include <gtest/gtest.h>

#include "tests/battle/fight.h"

namespace happo {
namespace {

using enum SupportSkill;

// Percentages are added before they are applied. Battler 0 gains 10 + 5 = 15% of 200, which is 30.
// The fire battler gets 10 points more on both stats: 25% on attack, and -20 + 10 = -10% on speed.
TEST(Crystals, GatherTheirPercentagesIntoOneChangeOfEachStat) {
  Fight f;
  f.state.BM_ATK[0] = 200;
  f.state.BM_ID[1] = KindOf(Element::Fire);
  CrystalAwake(f.battle, Element::Light,
               {{{RaiseATK, 10}, {RaiseATK, 5}, {FireBonus}, {LowerSPD, -20}}});
  EXPECT_EQ(f.log.front(),
            (LogEntry{10003, 0, Code(LogIcon::None), DmageType::Raised, 30, Stat::ATK}));
  EXPECT_EQ(f.state.BM_ATK, (PerBattler<int>{230, 125, 115, 100, 100, 100}));
  EXPECT_EQ(f.state.BM_SPD, (PerBattler<int>{80, 90, 80, 100, 100, 100}));
}

// Floor 29 gives nothing and must not touch the dice. The amount is 3 up to floor 49, 8 at 50 and
// 38 at 200.
TEST(Crystals, TheEnemiesBeginOnFloorThirtyAndGrowByBand) {
  ScriptedDice dice;
  EXPECT_EQ(EnemyCrystalSet(29, Element::Water, dice)[0].skill, None);
  EXPECT_EQ(dice.draws(), 0);
  EXPECT_EQ(EnemyCrystalSet(49, Element::Water, dice)[0].amount, 3);
  EXPECT_EQ(EnemyCrystalSet(50, Element::Water, dice)[0].amount, 8);

  std::vector<std::pair<SupportSkill, int>> effects;
  for (SupportEffect effect : EnemyCrystalSet(200, Element::Water, dice)) {
    if (effect.skill != None) effects.emplace_back(effect.skill, effect.amount);
  }
  EXPECT_EQ(effects, (decltype(effects){{RaiseATK, 38},
                                        {RaiseDEF, 38},
                                        {RaisePOW, 38},
                                        {RaiseSPD, 38},
                                        {WaterBonus, 0},
                                        {WaterWeakness, 0},
                                        {Damage, 3}}));

  dice.Then(20, 100);
  EXPECT_EQ(EnemyCrystalSet(30, Element::Water, dice)[0].skill, RaiseDEF);
}

TEST(Crystals, ThePlayersRoundsAndTheEnemiesTruncates) {
  Fight f;
  // 5% on 30 makes 31.5, which becomes 32 for the player and 31 for the enemies.
  f.state.BM_ATK = ForEveryone(30);
  CrystalAwake(f.battle, Element::None, {{{RaiseATK, 5}}});
  EnemyCrystal(f.battle, {{{RaiseATK, 5}}});
  EXPECT_EQ(f.state.BM_ATK, (PerBattler<int>{32, 32, 32, 31, 31, 31}));
  EXPECT_EQ(f.log.back().actor, 10008);
}

TEST(Crystals, HealCoverAndGiveUsesAtHomeAndHarmAbroad) {
  Fight f;
  f.Teach(1, {0, 1});
  f.state.BM_HP[1] = 500;
  CrystalAwake(f.battle, Element::Earth,
               {{{Heal, 20},
                 {Cover},
                 {FirstSkillUses},
                 {OtherSkillUses},
                 {OtherSkillUses},
                 {DarkWeakness}}});
  EXPECT_EQ(f.state.BM_HP[1], 600);
  // The first index is the skill slot and the second the battler.
  EXPECT_EQ(f.state.BM_Skill_Point[0][1], 6);
  EXPECT_EQ(f.state.BM_Skill_Point[1][1], 7);
  EXPECT_EQ(f.state.BM_Condition[1], Condition::None);
  EXPECT_EQ(f.state.BM_Condition[5], Condition::WeakDark);

  // Cover comes from the player's crystal, so that one must be applied first. Battler 0 then takes
  // three hits of 6 + 15 = 21 and keeps 937.
  EnemyCrystal(f.battle, {{{Damage, 100}}});
  EXPECT_EQ(f.state.BM_HP[0], 1000 - 3 * (300 / 50 + 15)) << "the left monster covers all three";
}

TEST(Crystals, TerrainsDoNothing) {
  Fight f;
  // The copy lets the whole state be compared, so a change to any compared field would show.
  const BattleState before = f.state;
  CrystalAwake(f.battle, Element::Earth, {{{EarthTerrain}, {FireTerrain}, {DarkTerrain}}});
  EXPECT_EQ(f.state, before);
  EXPECT_TRUE(f.log.empty());
}

}  // namespace
}  // namespace happo
