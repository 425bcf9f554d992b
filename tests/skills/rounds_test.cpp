// The course of a round, with the real skills and passives in it.
#include "battle/rules/rounds.h"

#include <gmock/gmock.h>

#include "battle/rules/damage.h"
#include "battle/rules/setup.h"
#include "skills/skill_book.h"
#include "tests/battle/fight.h"

namespace happo {
namespace {

using testing::ElementsAre;

class Rounds : public testing::Test, public Fight {
 protected:
  Rounds() : Fight(AllSkills) {}

  // Runs one round in the order the rules need: open it, choose a command for each battler, start,
  // act until no action is left, and close. The outcome comes from the closing step.
  Outcome PlayRound() {
    OpenRound(state);
    AutoBattleSet(battle);
    StartRound(battle);
    while (NextAction(battle)) {
    }
    return EndRound(battle);
  }
};

// Whatever the generator held before, a lineup's seed decides its whole battle.
TEST(Battles, TheSameLineupAndSeedAreTheSameBattle) {
  // The battle writes into this state, so each row shows the round, the actor, its skill and all
  // six HP just after an action.
  struct Recorder : BattleListener {
    void Acted(BMNumber actor) override {
      actions.push_back({state.BattleRound, actor, state.UseSkill_ID[actor]});
      actions.back().insert(actions.back().end(), state.BM_HP.begin(), state.BM_HP.end());
    }
    BattleState state;
    std::vector<std::vector<int>> actions;
  };
  // `before` seeds the generator that is handed in, and `seed` belongs to the lineup.
  // FirstBattleSet has to make the first irrelevant.
  const auto fight = [](std::uint32_t before, std::uint32_t seed) {
    DungeonLineup lineup{.seed = seed};
    const int skills[] = {43, 111, 211, 186, 1031, 142};  // all of which draw lots
    for (BMNumber battler : Everyone) {
      lineup.battlers[battler] = {.ID = skills[battler],
                                  .LEVEL = 10,
                                  .HP = 900,
                                  .MAXHP = 900,
                                  .ATK = 90,
                                  .DEF = 60,
                                  .POW = 70,
                                  .SPD = 50 + battler,
                                  .SkillCount = 1,
                                  .SKILL = {skills[battler]},
                                  .tactic = 1};
    }
    Random random(before);
    Recorder recorder;
    Battle battle{recorder.state, random, AllSkills, recorder};
    FirstBattleSet(battle, lineup);
    PlayOut(battle);
    return recorder.actions;
  };
  const auto first = fight(1, 7);
  // One round has at most six actions, so more than six means that a second round was fought.
  EXPECT_GT(first.size(), 6u);
  EXPECT_EQ(fight(2, 7), first);
  EXPECT_NE(fight(1, 8), first);
}

// Battler 5 leads with 60; 0, 1 and 3 tie at 40 and go by slot. Battler 4 keeps its place in the
// order but falls before its turn, so it is missing among the actors.
TEST_F(Rounds, GoBySpeedThenSlotAndPassOverTheFallen) {
  state.BM_SPD = {40, 40, 10, 40, 5, 60};
  state.BM_HP[4] = 1;
  PlayRound();
  EXPECT_THAT(state.BM_ActionSort, ElementsAre(5, 0, 1, 3, 2, 4));
  EXPECT_THAT(actors, ElementsAre(5, 0, 1, 3, 2));
}

// Battler 1 is down, so the rift of battler 0 swallows the action of battler 2. Battler 5 acts
// last and has nobody after it; if its rift stayed open, battler 0 would lose its action in round
// 2.
TEST_F(Rounds, ARiftSwallowsTheNextLivingBattlersActionAndClosesWithTheRound) {
  Teach(0, {173});
  Teach(5, {173});
  state.BM_HP[1] = 0;
  PlayRound();
  PlayRound();
  EXPECT_THAT(actors, ElementsAre(0, 3, 4, 5, 0, 3, 4, 5));
}

TEST_F(Rounds, AStunCostsTheActionButNoUse) {
  Teach(0, {0});
  state.BM_Condition[0] = Condition::Stun;
  PlayRound();
  EXPECT_THAT(actors, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(state.BM_Skill_Point[0][0], 5);
  EXPECT_EQ(state.BM_Condition[0], Condition::None);
}

TEST_F(Rounds, ALastUseDrainedBeforeTheActionStillActsAndDoesNotBecomeUnlimited) {
  Teach(0, {251});  // drains a use
  Teach(3, {132});  // has one
  PlayRound();
  EXPECT_EQ(state.BM_Skill_Point[0][3], 0);
  PlayRound();
  // Counted over both rounds: the command already given still acts in the first, and the second
  // finds no use left.
  EXPECT_EQ(std::ranges::count(log, 132, &LogEntry::skill), 1);
}

TEST_F(Rounds, ARoundEndPassiveCanDecideTheBattle) {
  Teach(0, {279});
  state.BM_HP = {1000, 1000, 1000, 0, 1, 0};
  // The draw of 1 out of 3 picks the second enemy, battler 4, the last one standing.
  dice.Then(1, 3);
  EXPECT_EQ(EndRound(battle), Outcome::Win);
}

TEST_F(Rounds, ADungeonBattleIsLostAfterThirtyRounds) {
  // Nobody falls with ATK 1, so all six act in each of the thirty rounds, 180 actions in all.
  state.BM_ATK = ForEveryone(1);
  EXPECT_EQ(PlayOut(battle), Outcome::Loss);
  EXPECT_EQ(actors.size(), 30u * BattlerCount);
}

// One battler a side keeps the moments few. ATK ends at 108, a rise that a firing for each copy
// would make larger.
TEST_F(Rounds, APassiveHeldTwiceFiresOnceAtEachOfItsMoments) {
  Teach(3, {1009, 1009});
  state.BM_HP = {1000, 0, 0, 1000, 0, 0};
  PlayRound();
  EXPECT_EQ(state.BM_ATK[3], 100 + 4 * 2);
}

TEST_F(Rounds, AHealOnBeingHitSavesAHolderBelowZeroButNotOneAtZero) {
  Teach(3, {1025});
  // 65 falls to -5 and is healed to 5. 70 lands on exactly 0 and gets no heal. 50 falls to -20,
  // and the 10 that come back are too few, so it ends at 0.
  for (const auto& [before, after] : {std::pair{65, 5}, {70, 0}, {50, 0}}) {
    state.BM_HP[3] = before;
    SingleDamage_Run(battle, By(0), 3, 1000, Element::Earth);  // takes 70, and 10 come back
    EXPECT_EQ(state.BM_HP[3], after) << before;
  }
}

TEST_F(Rounds, ACounterIsNotCountered) {
  Teach(0, {80});
  Teach(3, {80});
  // Both hold skill 80, so a counter that could be countered would add a third entry.
  SingleDamage_Run(battle, By(0), 3, 1000, Element::Earth);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], (LogEntry{3, 0, 80, DmageType::Damage, 7}));
}

}  // namespace
}  // namespace happo
