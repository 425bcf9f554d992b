/*
 * Accepts the dungeon's encounters with scripted dice and checks the message, the roster and the
 * supplies afterwards. Each test starts from the run of RunTest: floor 7, stamina 10 of 14 and
 * three monsters of level 50. The scripted answers must be given in the order in which the
 * encounter draws them. State carries over between calls within a test, so a later call often
 * meets the limit that an earlier one reached.
 */
#include "dungeon/rules/encounters.h"

#include "tests/dungeon/run_fixture.h"

namespace happo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The order matters: Accept feeds these numbers to the dice as the result of drawing one of eight
// encounters.
enum { Trader, Collector, Face, Pot, Riddler, Portal, Mirror, Graveyard };

class Encounters : public RunTest {
 protected:
  struct Draw {
    int index, count;
  };

  // Scripts the choice of the encounter first and its own draws after it, then draws and accepts
  // it. Returns the message shown to the player.
  std::string Accept(int encounter, std::initializer_list<Draw> draws) {
    dice.Then(encounter, 8);
    for (Draw draw : draws) dice.Then(draw.index, draw.count);
    return EncounterOf(DrawEncounter(dice)).accept(state, db, dice);
  }
};

TEST_F(Encounters, TradesCostAllStaminaAndATradedArtifactWorksAtOnce) {
  EXPECT_EQ(Accept(Trader, {{1, 2}}),
            "取引が完了した\nSTAMINAが0になった\nレベルノタネを2個貰った");
  EXPECT_EQ(state.UserItem[Item::LevelSeed], 2);
  EXPECT_EQ(state.Dungeon_Stamina, 0);

  // The supplies weigh 150 together, and the held book nothing.
  state.UserItem[Item::MonsterBook] = 1;
  // Draw 150 is the first one past the supplies, which take 0 to 149, so it falls on an artifact.
  EXPECT_THAT(Accept(Collector, {{150, 179}}), EndsWith("\nコンテナを貰った"));
  EXPECT_EQ(state.UM_MaxCount, 20);
}

TEST_F(Encounters, TheFaceJoinsOnlyARosterOfFewerThanTen) {
  FillRoster(9);
  EXPECT_EQ(Accept(Face, {{2, 3}}), "提案に応じた\nワラウカオが仲間になった");
  EXPECT_EQ(Newest().ID, 183);
  EXPECT_EQ(Newest().LEVEL, 35);
  EXPECT_EQ(Newest().DNA[0], 50);

  // The first acceptance filled the tenth place, so the same draw now restores stamina to its
  // maximum of 14 instead.
  EXPECT_THAT(Accept(Face, {{2, 3}}), HasSubstr("最大値まで回復"));
  EXPECT_EQ(state.UM_Count, 10);
  EXPECT_EQ(state.Dungeon_Stamina, 14);
}

TEST_F(Encounters, ThePotRaisesEveryBonusUpToItsCap) {
  state.UM_BONUS[Stat::ATK][2] = 99'900;
  EXPECT_THAT(Accept(Pot, {{0, 2}, {2, 3}}), EndsWith("の全てのBONUSが + 21 された"));
  // On floor 7 HP gains 21 and the other stats 210; ATK would reach 99,900 + 210 = 100,110 and
  // stops at 99,999.
  EXPECT_EQ(Newest().BONUS, (StatValues{21, 99'999, 210, 210, 210}));
  // The bonus raises the maximum HP but not the current HP, which stays 21 behind.
  EXPECT_EQ(Newest().stats[Stat::HP], Newest().HP + 21);
}

TEST_F(Encounters, TheRiddlerMovesOnlyTheMaximum) {
  state.Dungeon_Stamina = 14;
  Accept(Riddler, {{2, 4}});
  EXPECT_EQ(state.Dungeon_MAXStamina, 13);
  EXPECT_EQ(state.Dungeon_Stamina, 14);
  Accept(Riddler, {{1, 4}});
  EXPECT_EQ(state.Dungeon_MAXStamina, 14);
}

TEST_F(Encounters, ThePortalsTrapStopsAtLevelOneAndCapsTheHP) {
  Accept(Portal, {{0, 2}, {2, 3}});
  EXPECT_EQ(Newest().LEVEL, 57);

  state.Dungeon_Floor = 80;
  // Level 57 less 80 would be below zero, so it stops at 1, and the HP comes down to the new
  // maximum.
  EXPECT_THAT(Accept(Portal, {{1, 2}, {2, 3}}), EndsWith("のLEVELが 80 減少した"));
  EXPECT_EQ(Newest().LEVEL, 1);
  EXPECT_EQ(Newest().HP, Newest().stats[Stat::HP]);
}

TEST_F(Encounters, TheMirrorCopiesATenthForFourOrFewerAndIsATrapForMore) {
  FillRoster(4);
  state.UM_LEVEL[1] = 9;
  state.UM_DNA[0][1] = state.UM_DNA[1][1] = 4;
  state.UM_BONUS[Stat::POW][1] = 129;
  state.UM_AddRank[Stat::POW][1] = 2;
  Accept(Mirror, {{1, 4}});

  // Tenths round down: level 9 becomes 0 and the bonus of 129 becomes 12.
  Monster expected = NewMonster(1, 0);
  expected.DNA[0] = 4;
  expected.BONUS[Stat::POW] = 12;
  expected.stats = {1, 1, 1, 2, 1};
  expected.HP = 1;
  EXPECT_EQ(Newest(), expected);

  // The copy was the fifth monster, so the mirror is now a trap. It hurts the others but leaves
  // the copy its last HP.
  EXPECT_THAT(Accept(Mirror, {}), HasSubstr("罠だった"));
  EXPECT_EQ(state.UM_Count, 5);
  EXPECT_LT(state.UM_HP[0], state.UM_MAXHP[0]);
  EXPECT_EQ(Newest().HP, 1);
}

TEST_F(Encounters, TheGraveyardSaysSoWhenItsSurvivorFindsNoRoom) {
  FillRoster(14);
  EXPECT_THAT(Accept(Graveyard, {{0, 3}, {279, 280}}), EndsWith(" が仲間になった"));
  EXPECT_EQ(Newest().ID, 279);
  // The survivor took the fifteenth and last place, so this one is turned away before its kind is
  // drawn.
  EXPECT_EQ(Accept(Graveyard, {{0, 3}}), DB::MassageLine[Message::RosterFull]);

  Accept(Graveyard, {{2, 3}, {14, 15}});
  EXPECT_EQ(Newest().HP, 1);
}

TEST_F(Encounters, TheTacticianNeedsDepthAndDiaAndComesOnce) {
  const auto meets = [this](int floor, int dia) {
    state.Dungeon_Floor = floor;
    state.UserDia = dia;
    return MeetsTactician(state);
  };
  EXPECT_FALSE(meets(29, 5000));
  EXPECT_FALSE(meets(30, 4999));
  EXPECT_TRUE(meets(30, 5000));
  state.UnlockTacticsFlag = TacticsStage::SecondTalkDue;
  EXPECT_FALSE(meets(30, 5000));
}

}  // namespace
}  // namespace happo
