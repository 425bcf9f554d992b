/*
 * Checks what actions do besides plain damage: healing, stat changes, conditions, skill uses and
 * the statistics kept along the way. Each test calls the effect functions directly on a Fight,
 * without playing a round, and compares the state or the last log entry. Battlers 0 to 2 are the
 * player's side and 3 to 5 the enemy's, which decides whose operator has a say.
 */
#include "battle/rules/effects.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/rules/damage.h"
#include "tests/battle/fight.h"

namespace happo {
namespace {

TEST(Healing, StopsAtTheMaximumButLogsTheWholeAmount) {
  Fight f;
  f.state.BM_HP[1] = 900;
  // 900 + INT_MAX must not wrap on its way to the cap of 1000.
  SingleHealing_Run(f.battle, By(0), 1, INT_MAX);
  EXPECT_EQ(f.state.BM_HP[1], 1000);
  EXPECT_EQ(f.log.back(), (LogEntry{0, 1, 0, DmageType::Healed, INT_MAX}));
}

TEST(Healing, AnArenaSupporterAddsAFifthForItsOwnSide) {
  Fight f;
  f.state.ArenaDeckOperator = Operator::Supporter;
  f.state.BM_HP = ForEveryone(1);
  // 99 * 1.2 is cut to 118, which makes 119 from 1 HP. The heal without reaction and the enemy's
  // heal stay at 99.
  SingleHealing_Run(f.battle, By(0), 0, 99);
  SingleHealing_DontReaction_Run(f.battle, By(1), 1, 99);
  SingleHealing_Run(f.battle, By(3), 3, 99);
  EXPECT_EQ(f.state.BM_HP, (PerBattler<int>{119, 100, 1, 100, 1, 1}));
}

TEST(StatChange, StaysBetweenOneAndTheLargestInt) {
  Fight f;
  SingleStatusChange(f.battle, By(0), 3, Stat::DEF, INT_MIN);
  SingleStatusChange(f.battle, By(0), 3, Stat::ATK, INT_MAX);
  EXPECT_EQ(f.state.BM_DEF[3], 1);
  EXPECT_EQ(f.state.BM_ATK[3], INT_MAX);
  // The changes that took effect, 49 and INT_MAX - 100, would add up to less than INT_MAX. The
  // tally goes by larger amounts and has to saturate.
  EXPECT_EQ(f.state.AmountOfStatusChenged[0], INT_MAX);
}

TEST(StatChange, EachGuardRefusesOnlyTheLoweringOfItsOwnStat) {
  const std::pair<Passive, Stat> guards[] = {{Passive::ATKGuard, Stat::ATK},
                                             {Passive::DEFGuard, Stat::DEF},
                                             {Passive::POWGuard, Stat::POW},
                                             {Passive::SPDGuard, Stat::SPD}};
  for (const auto& [guard, guarded] : guards) {
    Fight f;
    f.Teach(3, guard);
    for (Stat stat : Stats) {
      // The return value is the change let through, so 0 means refused.
      EXPECT_EQ(SingleStatusChange(f.battle, By(0), 3, stat, -5), stat == guarded ? 0 : -5);
      EXPECT_EQ(SingleStatusChange(f.battle, By(0), 3, stat, 5), 5);
    }
    // A change of 0 counts as a lowering: the guard refuses it and logs its own skill as the icon,
    // with the guarded battler as both actor and target.
    SingleStatusChange(f.battle, By(0), 3, guarded, 0);
    EXPECT_EQ(f.log.back(), (LogEntry{3, 3, Code(guard), DmageType::StatGuarded, 0, guarded}));
  }
}

TEST(StatChange, TheUnchangingRefuseEveryChangeButNoFix) {
  Fight f;
  f.Teach(3, Passive::Unchanging);
  const BattleState before = f.state;
  for (Stat stat : Stats) SingleStatusChange(f.battle, By(0), 3, stat, 7);
  // Comparing the whole state also proves that refused changes leave the statistics alone.
  EXPECT_EQ(f.state, before);
  // A fix sets the value instead of adding to it. It passes Unchanging and may exceed the old
  // maximum HP, but a stat still stops at 1.
  SingleStatusFix(f.battle, By(0), 3, Stat::POW, -3);
  SingleStatusFix(f.battle, By(0), 3, Stat::HP, 5000);
  EXPECT_EQ(f.state.BM_POW[3], 1);
  EXPECT_EQ(f.state.BM_HP[3], 5000);
}

TEST(Conditions, OperatorsWardTheirOwnSide) {
  Fight f;
  f.state.UseOperatorNumber = Operator::Scout;
  SingleConditionChange(f.battle, By(3), 0, Condition::Stun);
  EXPECT_TRUE(f.log.empty()) << "the dungeon's scout wards silently";

  // The dungeon's operator is cleared so that the arena's Scout alone can be what refuses the
  // Stun.
  f.state.UseOperatorNumber = Operator::None;
  f.state.ArenaDeckOperator = Operator::Scout;
  f.state.EnemyOperator = Operator::Magic;
  SingleConditionChange(f.battle, By(3), 0, Condition::Stun);
  EXPECT_EQ(f.log.back(), (LogEntry{0, 0, Code(LogIcon::ScoutWard), DmageType::ConditionRefused}));
  SingleConditionChange(f.battle, By(3), 1, Condition::WeakAll);
  SingleConditionChange(f.battle, By(0), 3, Condition::Stun);
  SingleConditionChange(f.battle, By(0), 4, Condition::WeakAll);
  using enum Condition;
  // The Scout stops Stun but not weakness, and the enemy's Magic stops weakness but not Stun. Each
  // protects its own side only.
  EXPECT_EQ(f.state.BM_Condition, (PerBattler<Condition>{None, WeakAll, None, Stun, None, None}));
}

TEST(SkillUses, GiversGainNoneAndNoSlotGoesBelowZero) {
  Fight f;
  f.Teach(0, {0, 49, 247});  // 5, 1 and 2 uses
  const auto uses = [&] {
    return std::array{f.state.BM_Skill_Point[0][0], f.state.BM_Skill_Point[1][0],
                      f.state.BM_Skill_Point[2][0]};
  };
  SingleSkillPointAdd(f.battle, By(0), 0, 1);
  // The third skill hands out uses itself and so stays at 2. It is not spared the loss below,
  // where 2 - 3 stops at 0.
  EXPECT_EQ(uses(), (std::array{6, 2, 2}));
  SingleSkillPointAdd(f.battle, By(3), 0, -3);
  EXPECT_EQ(uses(), (std::array{3, 0, 0}));
}

TEST(Statistics, CountThePlayersMonstersAndNoCrystal) {
  Fight f;
  SingleDamage_Run(f.battle, By(0), 3, 1000, Element::Earth);
  SingleDamage_Run(f.battle, By(3), 1, 1000, Element::Earth);
  SingleDamage_DontReaction_Run(f.battle, By(EnemyCrystalIcon), 1, 1000);
  SingleStatusChange(f.battle, By(2), 3, Stat::ATK, -35);
  SingleStatusChange(f.battle, By(2), 2, Stat::ATK, 20);
  SingleStatusChange(f.battle, By(2), 3, Stat::HP, -100);
  EXPECT_EQ(f.state.AmountOfDamegeDealt, (std::array{70, 0, 0}));
  // Battler 1 lost 70 to battler 3 and 70 to the crystal. Neither appears as damage dealt, since
  // that is kept for the player's three monsters alone.
  EXPECT_EQ(f.state.AmountOfDamegeReceived, (std::array{0, 140, 0}));
  // Lowerings count by their size, 35 + 20 = 55, and the change to HP is left out.
  EXPECT_EQ(f.state.AmountOfStatusChenged, (std::array{0, 0, 55}));
}

}  // namespace
}  // namespace happo
