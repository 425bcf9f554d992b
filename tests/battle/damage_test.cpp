/*
 * Pins the damage formulas to exact numbers. Damage_Math and ElementDamageMath are tried on their
 * own, then SingleDamage_Run on a Fight, whose state a test sets beforehand and whose HP and log
 * it reads afterwards. Unscripted dice roll the lowest, so 1000 damage against the plain DEF of 50
 * costs 20 + 50 = 70.
 */
#include "battle/rules/damage.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/battle/fight.h"

namespace happo {
namespace {

using enum Element;

// The spread runs from a twentieth of the damage to just under a tenth: 1600 against 50 is 32 plus
// 80 to 159. DEF 0 drops the quotient but keeps the spread, and INT_MAX must saturate instead of
// wrapping.
TEST(Damage, IsTheQuotientByDefPlusFiveToTenPercent) {
  const struct {
    int damage, def, lowest, highest;
  } cases[] = {{1600, 50, 112, 191}, {1000, 50, 70, 119}, {5, 10, 0, 0},
               {1000, 0, 50, 99},    {50, 100, 2, 4},     {INT_MAX, 1, INT_MAX, INT_MAX}};
  for (const auto& c : cases) {
    ScriptedDice dice;
    EXPECT_EQ(Damage_Math(dice, c.damage, c.def), c.lowest) << c.damage;
    dice.ThenHighest();
    EXPECT_EQ(Damage_Math(dice, c.damage, c.def), c.highest) << c.damage;
  }
}

TEST(Damage, ElementsFloorsAndMagesAddUp) {
  Fight f;
  f.state.BM_ID[3] = f.state.BM_ID[1] = KindOf(Earth);
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 0, 3, Light), 1.0f);
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 0, 3, Fire), 1.4f);
  // The fire floor and the attacker's own fire kind add 0.2 each to 1.4. Battler 4 below is still
  // a Light kind, so it gets the floor's share alone, 1.6.
  f.state.BattleFloorElement = Fire;
  f.state.BM_ID[0] = KindOf(Fire);
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 0, 3, Fire), 1.8f);
  f.state.UseOperatorNumber = Operator::Magic;
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 0, 3, Fire), 2.7f);
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 4, 1, Fire), 1.6f) << "the mage helps only the player";
  f.state.EnemyOperator = Operator::Magic;
  EXPECT_FLOAT_EQ(ElementDamageMath(f.state, 4, 1, Fire), 1.9f);
}

// A boost and a weakness each double, a guard halves: 70 * 2 * 2 = 280. WeakFire is no help to an
// earth hit, so there the boost alone counts.
TEST(Damage, ConditionsMatchTheirElementOrAll) {
  const struct {
    Condition attacker, target;
    int loss;
  } cases[] = {
      {Condition::None, Condition::None, 70},
      {Condition::BoostEarth, Condition::WeakEarth, 280},
      {Condition::BoostAll, Condition::WeakFire, 140},
      {Condition::BoostFire, Condition::GuardEarth, 35},
      {Condition::None, Condition::GuardAll, 35},
      {Condition::BoostAll, Condition::ImmuneEarth, 0},
      {Condition::None, Condition::ImmuneAll, 0},
      {Condition::None, Condition::WeakAll, 140},
  };
  for (const auto& c : cases) {
    Fight f;
    f.state.BM_Condition[0] = c.attacker;
    f.state.BM_Condition[3] = c.target;
    EXPECT_EQ(SingleDamage_Run(f.battle, By(0), 3, 1000, Earth), c.loss)
        << Code(c.attacker) << " on " << Code(c.target);
  }
}

TEST(Damage, ACoveringAllyTakesTheHitUnderTheTargetsCondition) {
  Fight f;
  f.state.BM_Condition[4] = Condition::Cover;
  f.state.BM_DEF[4] = 10;
  f.state.BM_Condition[5] = Condition::WeakAll;
  // Battler 4 meets the hit with its own DEF of 10, while battler 5's weakness still doubles the
  // 1000.
  SingleDamage_Run(f.battle, By(0), 5, 1000, Earth);
  EXPECT_EQ(f.state.BM_HP[4], 1000 - (2000 / 10 + 100));
  SingleDamage_DontReaction_Run(f.battle, By(0), 5, 1000);
  EXPECT_EQ(f.log.back().target, 4);
  EXPECT_EQ(f.log.back().value, 1000 / 50 + 50) << "a plain hit meets the target's DEF";
  SingleDamage_Run(f.battle, By(4), 3, 1000, Earth);
  EXPECT_EQ(f.log.back().target, 3) << "nobody covers against their own attack";
  EXPECT_EQ(f.state.BM_HP[5], 1000);
}

TEST(Damage, LastStandTriplesBeforeArmourSubtracts) {
  Fight f;
  f.Teach(0, Passive::LastStand);
  f.Teach(3, Passive::Armour);
  f.state.BM_HP[0] = 1;
  f.state.BM_ATK[3] = 1005;
  f.state.BM_DEF[3] = 1;
  // 100 * 3 - 100 = 200 is what DEF then divides, and a twentieth of it is added. Armour first
  // would leave nothing to triple.
  EXPECT_EQ(SingleDamage_Run(f.battle, By(0), 3, 100, Earth), 200 + 10);
  EXPECT_EQ(SingleDamage_Run(f.battle, By(0), 3, 10, Earth), 0) << "damage never heals";
}

TEST(Damage, RevivalIsSpentOnTheFirstKnockOutAndTheFallenAreMissed) {
  Fight f;
  f.state.BM_Condition[3] = Condition::Revive;
  SingleDamage_Run(f.battle, By(0), 3, INT_MAX, Dark);
  EXPECT_EQ(f.state.BM_HP[3], 1);
  EXPECT_EQ(f.log.back().type, DmageType::Revived);
  // The first knock-out used up Revive, so the same hit now brings HP down to 0.
  SingleDamage_Run(f.battle, By(0), 3, INT_MAX, Dark);
  EXPECT_EQ(f.state.BM_HP[3], 0);
  SingleDamage_Run(f.battle, By(0), 3, 100, Dark);
  EXPECT_EQ(f.log.back().type, DmageType::Miss);
}

}  // namespace
}  // namespace happo
