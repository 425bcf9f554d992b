/*
 * Checks how a battler without a player's input picks a skill slot and a target. Tests set up a
 * Fight by hand, call the choice functions directly and compare the slot or battler number
 * returned. Battlers 0 to 2 form one side and 3 to 5 the other. The dice are scripted and count
 * their draws, so the tests also pin how much randomness a choice uses.
 */
#include "skills/tactics.h"

#include <gtest/gtest.h>

#include "tests/battle/fight.h"

namespace happo {
namespace {

// One skill of each category.
constexpr int Strike = 0, Scatter = 8, Buff = 16, Debuff = 60, Heal = 79, Thorns = 80;

TEST(Tactics, PickTheFirstSkillOfTheKindTheyPrefer) {
  const struct {
    int tactic;
    std::initializer_list<int> skills;
    int slot;
    // Rows that test an opening move must ask for round 1: tactic 5 then takes Buff, but Strike in
    // round 2.
    int round = 2;
    // The battler set to 500 HP. Tactic 7, played by battler 3, picks Heal over Buff when this is
    // 3 itself.
    BMNumber hurt = 5;
  } cases[] = {
      {0, {Thorns, Heal, Strike}, 1},
      {0, {Thorns}, NoSlot},
      {3, {Heal, Scatter, Strike}, 1},
      {4, {Heal, Buff}, NoSlot},
      {5, {Strike, Debuff, Buff}, 2, 1},
      {5, {Heal, Strike}, 0, 1},
      {5, {Buff, Strike}, 1},
      {6, {Strike, Debuff, Buff}, 1, 1},
      {7, {Strike, Heal, Buff}, 2},
      {7, {Buff, Heal}, 1, 2, 3},
      {7, {Strike, Heal}, 1},
      {8, {Buff, Heal}, 1, 2, 4},  // 4 has the highest level
      {8, {Buff, Heal}, 0, 2, 3},
      {10, {Buff, Heal}, 1, 2, 1},  // an enemy, too, watches the player's slots
      {10, {Buff, Heal}, 0, 2, 4},
      {12, {Scatter, Debuff, Strike}, 1},
      {16, {Scatter}, NoSlot},
      {17, {Strike, Debuff, Heal}, 2},
      {17, {Strike, Debuff}, 1},
      {18, {Buff, Heal}, 1, 2, 2},
      {18, {Heal, Buff}, 1, 2, 3},
      {19, {Buff, Strike, Debuff}, 2},
      {19, {Buff, Strike}, 1},
  };
  for (const auto& c : cases) {
    Fight f;
    f.Teach(3, c.skills);
    f.state.BattleRound = c.round;
    f.state.BM_HP[c.hurt] = 500;
    f.state.BM_LEVEL[4] = f.state.BM_LEVEL[5] = 9;
    EXPECT_EQ(AutoSkillChoice(f.state, f.dice, 3, c.tactic), c.slot) << "case " << &c - cases;
    EXPECT_EQ(f.dice.draws(), 0);
  }
}

TEST(Tactics, GamblersRedrawPastUnusableSlotsAndGiveUpAfterEleven) {
  Fight f;
  f.Teach(0, {Thorns, Strike, Heal});
  f.state.BM_Skill_Point[1][0] = 0;
  // The first call draws 0 (Thorns), 1 (Strike, out of uses) and 2 (Heal), which it accepts. The
  // second has no script left and stops after 11 draws.
  for (int slot : {0, 1, 2}) f.dice.Then(slot, 3);
  EXPECT_EQ(AutoSkillChoice(f.state, f.dice, 0, 2), 2);
  EXPECT_EQ(AutoSkillChoice(f.state, f.dice, 0, 2), NoSlot);
  EXPECT_EQ(f.dice.draws(), 3 + 11);
  EXPECT_EQ(AutoSkillChoice(f.state, f.dice, 0, 1), NoSlot)
      << "the lowest draw is the normal attack";
  EXPECT_EQ(f.dice.draws(), 3 + 11 + 1);
}

TEST(Tactics, TargetRulesPreferTheLivingAndTheLeft) {
  using enum AutoTargetRule;
  const struct {
    AutoTargetRule rule;
    // Entry 0 is battler 3. Zero means dead: LeastHP on {0, 0, 900} gives 5, and ties go left, so
    // {120, 80, 80} gives 4.
    std::array<int, 3> hp;
    BMNumber target;
    std::array<int, 3> level{30, 1, 1};
  } cases[] = {
      {Left, {0, 5, 5}, 4},
      {Middle, {5, 5, 5}, 4},
      {Middle, {5, 0, 5}, 3},
      {Right, {5, 5, 0}, 4},
      {Right, {0, 0, 0}, 5},
      {MostHP, {5, 9, 9}, 4},
      {LeastHP, {120, 80, 80}, 4},
      {LeastHP, {0, 0, 900}, 5},
      {AutoTargetRule::Random, {0, 5, 5}, 3},
      {HighestLevel, {0, 5, 5}, 3},
      {HighestLevel, {0, 5, 5}, 5, {30, 1, 2}},
      {LowestLevel, {5, 0, 5}, 5},
      {Self, {5, 5, 5}, 1},
  };
  for (const auto& c : cases) {
    Fight f;
    std::ranges::copy(c.hp, f.state.BM_HP.begin() + SideSize);
    std::ranges::copy(c.level, f.state.BM_LEVEL.begin() + SideSize);
    EXPECT_EQ(AutoTargetChoice(f.state, f.dice, 1, c.rule, EnemySide), c.target)
        << "case " << &c - cases;
  }
}

TEST(Tactics, AimAttacksAtFoesAndSupportAtAllies) {
  Fight f;
  // Each side has one battler at 1 HP, 2 and 4, so the two calls, which differ only in the skill,
  // show which side was searched.
  f.state.BM_HP = {9, 9, 1, 9, 1, 9};
  EXPECT_EQ(AutoBattleTargetChoice(f.state, f.dice, 3, 17, Strike), 2);
  EXPECT_EQ(AutoBattleTargetChoice(f.state, f.dice, 3, 17, Heal), 4);
}

}  // namespace
}  // namespace happo
