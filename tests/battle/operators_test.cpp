/*
 * Checks what the operators do for their side, first in the dungeon and then in the arena.
 * FirstBattleSet applies the opening bonuses, and the round functions let the timed ones begin or
 * run out. PlainLineup gives the battlers equal figures, so a difference between them comes from
 * an operator. The Fight's skills do nothing, so no action disturbs the numbers.
 */
#include <gtest/gtest.h>

#include "battle/rules/effects.h"
#include "battle/rules/rounds.h"
#include "tests/battle/fight.h"

namespace happo {
namespace {

ArenaLineup Against(Operator mine, Operator theirs) {
  ArenaLineup lineup{PlainLineup().battlers, Element::Water, mine, theirs};
  // With one use in the first slot, a gain shows as 2 and a loss as 0.
  for (Battler& battler : lineup.battlers) battler.SKILL = {49, 0, 0, 0, 0};  // 1 use, then 5
  return lineup;
}

TEST(DungeonOperators, TheScoutsAmbushLastsOneRoundAndNeverReachesTheNextBattle) {
  Fight f;
  DungeonLineup lineup = PlainLineup();
  lineup.UseOperatorNumber = Operator::Scout;
  FirstBattleSet(f.battle, lineup);
  // The second set-up comes with the first ambush still running. ATK must be 133 again, a third
  // more than 100, and not a third more than 133.
  FirstBattleSet(f.battle, lineup);
  EXPECT_EQ(f.state.BM_ATK, (PerBattler<int>{133, 133, 133, 100, 100, 100}));
  EndRound(f.battle);
  EXPECT_EQ(f.state.BM_ATK, ForEveryone(100));
}

TEST(DungeonOperators, ThePriestGivesRevivalOnlyAgainstABoss) {
  Fight f;
  DungeonLineup lineup = PlainLineup();
  lineup.UseOperatorNumber = Operator::Priest;
  // The boss comes first, so the second pass also shows that a new battle clears the Revive left
  // by the last one.
  for (bool boss : {true, false}) {
    lineup.boss = boss;
    FirstBattleSet(f.battle, lineup);
    EXPECT_EQ(f.state.BM_Condition[2], boss ? Condition::Revive : Condition::None);
    EXPECT_EQ(f.state.BM_Condition[3], Condition::None);
  }
}

TEST(ArenaOperators, EachOpensAlikeForEitherSide) {
  using enum Operator;
  // MAXHP, ATK, DEF, POW, SPD and the first skill's uses.
  using Figures = std::array<int, 6>;
  const struct {
    Operator who;
    Condition condition;
    Figures first, last;
    int foes_uses = 1;
  } cases[] = {
      {Adventure, Condition::Cover, {1200, 120, 60, 120, 120, 2}, {1000, 100, 50, 100, 100, 1}},
      {Priest, Condition::Revive, {1000, 100, 50, 120, 100, 1}, {1000, 100, 50, 120, 100, 1}},
      {Scout, Condition::None, {1000, 140, 50, 100, 120, 1}, {1000, 140, 50, 100, 120, 1}},
      {Magic, Condition::None, {1000, 100, 50, 100, 100, 1}, {1000, 100, 50, 100, 100, 1}, 0},
      {Leader, Condition::None, {1200, 120, 60, 100, 100, 1}, {1200, 120, 60, 100, 100, 1}},
      {Supporter, Condition::None, {1000, 100, 50, 100, 100, 2}, {1000, 100, 50, 100, 100, 2}},
      {Megami, Condition::None, {1000, 200, 150, 200, 200, 1}, {1000, 200, 150, 200, 200, 1}},
  };
  for (const auto& c : cases) {
    for (const Side& side : {PlayerSide, EnemySide}) {
      SCOPED_TRACE(OperatorLabel(c.who));
      Fight f;
      FirstBattleSet(f.battle, side == PlayerSide ? Against(c.who, None) : Against(None, c.who));
      const BattleState& s = f.state;
      const auto figures = [&](BMNumber b) {
        return Figures{s.BM_MAXHP[b], s.BM_ATK[b], s.BM_DEF[b],
                       s.BM_POW[b],   s.BM_SPD[b], s.BM_Skill_Point[0][b]};
      };
      // A raised MAXHP has to be filled as well, or the side would start wounded.
      EXPECT_EQ(s.BM_HP, s.BM_MAXHP);
      EXPECT_EQ(s.BM_Condition[side[0]], c.condition);
      EXPECT_EQ(figures(side[0]), c.first);
      EXPECT_EQ(figures(side[2]), c.last);
      // The foes keep their plain figures. Only Magic touches them, taking one use from the first
      // skill.
      EXPECT_EQ(figures(FoesOf(side[0])[0]), (Figures{1000, 100, 50, 100, 100, c.foes_uses}));
    }
  }
}

TEST(ArenaOperators, TheGoddessHoldsBackLoweringsForOneRoundAndReactionsForThree) {
  Fight f;
  FirstBattleSet(f.battle, Against(Operator::None, Operator::Megami));
  for (int round = 1; round <= 4; ++round) {
    OpenRound(f.state);
    // The goddess is the enemy's, yet the lowering she holds back in round 1 is her own side's
    // against the player.
    EXPECT_EQ(SingleStatusChange(f.battle, By(3), 0, Stat::ATK, -1), round == 1 ? 0 : -1);
    EXPECT_EQ(f.state.CanDamageReactionFlag, round == 4);
  }
}

TEST(ArenaOperators, ThePriestHealsTheLivingOnceInRoundFiveAndTheLimitIsADraw) {
  Fight f;
  FirstBattleSet(f.battle, Against(Operator::Priest, Operator::None));
  f.state.BM_HP = {10, 0, 10, 10, 10, 10};
  for (int round = 1; round <= 5; ++round) {
    // Checked before each round opens, so HP still at 10 on the fifth pass means that rounds 1 to
    // 4 healed nobody.
    EXPECT_EQ(f.state.BM_HP[0], 10);
    OpenRound(f.state);
    StartRound(f.battle);
  }
  // Nobody can deal damage here, so the battle runs into the round limit. HP of 70 at the end
  // shows that the 60 healed in round 5 came only once, and the fallen battler stayed at 0.
  EXPECT_EQ(PlayOut(f.battle), Outcome::Draw);
  EXPECT_EQ(f.state.BM_HP, (PerBattler<int>{70, 0, 70, 10, 10, 10}));
}

}  // namespace
}  // namespace happo
