// The patterns that skills are built from, and the skills that break them.
#include <gmock/gmock.h>

#include "battle/rules/rounds.h"
#include "skills/skill_book.h"
#include "tests/battle/fight.h"

namespace happo {
namespace {

using testing::ElementsAre;

class Skills : public testing::Test, public Fight {
 protected:
  Skills() : Fight(AllSkills) {}

  // Runs one skill outside any round, without command or turn. The log is emptied first, so Logged
  // speaks of the latest use alone.
  void Use(int skill, BMNumber user = 0, BMNumber target = 3) {
    log.clear();
    state.UseSkill_ID[user] = skill;
    state.Target_ID[user] = target;
    SkillStart(battle, user);
  }

  std::vector<int> Logged(int LogEntry::*field) const {
    std::vector<int> values;
    for (const LogEntry& entry : log) values.push_back(entry.*field);
    return values;
  }
};

// Some skills may find nothing to act on with one element, so each is tried with all of them on a
// fresh battle and has to act at least once.
TEST_F(Skills, EveryActiveSkillDoesSomethingInItsOwnName) {
  for (int skill : SkillIDs) {
    if (DB::SkillType[skill] == SkillType::Passive) continue;
    bool acted = false;
    for (Element element : Elements) {
      FirstBattleSet(battle, PlainLineup());
      state.BM_ID = ForEveryone(KindOf(element));
      Use(skill, 0, DB::SkillType[skill] == SkillType::Ally ? 1 : 3);
      EXPECT_THAT(Logged(&LogEntry::skill), testing::Each(skill));
      acted = acted || !log.empty();
    }
    EXPECT_TRUE(acted) << skill;
  }
}

TEST_F(Skills, RandomHitsRedrawPastTheFallenAndStopWithTheLastFoe) {
  state.BM_HP = {1000, 1000, 1000, 0, 1, 1};
  // Foe 0 is battler 3, already down, so 2 is drawn and battler 5 falls. Then 2 is passed over and
  // 1 fells battler 4. With two draws for damage and the last vain one, that makes seven.
  for (int foe : {0, 2}) dice.Then(foe, 3);
  dice.ThenHighest();  // the first hit's damage
  for (int foe : {2, 1}) dice.Then(foe, 3);
  Use(43);  // six hits
  EXPECT_THAT(Logged(&LogEntry::target), ElementsAre(5, 4));
  EXPECT_EQ(dice.draws(), 7) << "one more draw finds the side down, and none follows it";
}

TEST_F(Skills, AFailedDrawAlsoCancelsTheStepsAfterIt) {
  // With 1 HP each, the foes all fall to the first step, and the step for an ally is dropped. The
  // next skill finds no foe, so its user is spared the stun.
  state.BM_HP = {1000, 1000, 1000, 1, 1, 1};
  Use(237);  // all foes, then an ally
  EXPECT_THAT(Logged(&LogEntry::target), ElementsAre(3, 4, 5));
  Use(87);  // a foe, then stuns the user
  EXPECT_EQ(state.BM_Condition[0], Condition::None);
}

TEST_F(Skills, AnEnemysFoesAreThePlayersMonsters) {
  state.BM_POW = {100, 200, 300, 1, 1, 1};
  state.BM_DEF = ForEveryone(1);
  // 700 less 100, 300 and 600 leaves 600, 400 and 100, which are logged as 630, 420 and 105.
  Use(207, 4);  // 700, less the POW of every foe so far
  EXPECT_THAT(Logged(&LogEntry::target), ElementsAre(0, 1, 2));
  EXPECT_THAT(Logged(&LogEntry::value), ElementsAre(630, 420, 105));
}

TEST_F(Skills, TheMassStunsKeepTheirFixedSides) {
  // One Fire monster on each side: battler 4 is passed over, while battler 1 is hit although the
  // user is an enemy. The user itself is hit too.
  state.BM_ID[1] = state.BM_ID[4] = KindOf(Element::Fire);
  Use(1010, 3);
  EXPECT_THAT(Logged(&LogEntry::target), ElementsAre(3, 5, 0, 1, 2));
}

TEST_F(Skills, DrainsPassOnOnlyWhatTheyTook) {
  state.BM_HP[0] = 500;
  Use(73);
  EXPECT_EQ(state.BM_HP[0], 500 + (1000 - state.BM_HP[3]));
  state.BM_POW[3] = 70;
  Use(130);
  EXPECT_THAT(Logged(&LogEntry::value), ElementsAre(-30, 30));
  // The guard refuses the lowering, so the user gains 0.
  Teach(3, Passive::DEFGuard);
  Use(130);
  EXPECT_EQ(log.back().value, 0);
}

TEST_F(Skills, TheNecromancersVictimRisesAgain) {
  state.BM_HP[3] = 1;
  state.BM_POW[3] = 30;
  Use(166);
  EXPECT_EQ(state.BM_HP[3], 300);
}

// DEF was never lowered, yet the round's end adds the 50 back, which leaves 150.
TEST_F(Skills, ARefusedLoweringForTheRoundIsStillGivenBack) {
  Teach(3, Passive::DEFGuard);
  Use(271);
  EndRound(battle);
  EXPECT_EQ(state.BM_DEF[3], 150);
}

TEST_F(Skills, TheDarkBoostMakesAnEarlierBoostOfTheRoundLast) {
  state.BM_ID[1] = KindOf(Element::Dark);
  Use(260);
  // The second boost adds 200 and ends with the round, while the 50 from the first stays. The
  // allies not chosen fall back to 100.
  Use(268, 0, 1);
  EXPECT_EQ(state.BM_ATK[1], 350);
  EndRound(battle);
  EXPECT_THAT(state.BM_ATK, ElementsAre(100, 150, 100, 100, 100, 100));
}

TEST_F(Skills, DoublingNeverWraps) {
  // Forty doublings exceed the range of int from any positive start, so POW must stop at the
  // maximum. The tenfold hit after it must not wrap into a negative figure.
  for (int time = 0; time < 40; ++time) Use(90);
  EXPECT_EQ(state.BM_POW[0], std::numeric_limits<int>::max());
  Use(240);  // ten times POW
  EXPECT_EQ(state.BM_HP[3], 0);
}

}  // namespace
}  // namespace happo
