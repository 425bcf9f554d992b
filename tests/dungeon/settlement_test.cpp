/*
 * Settles finished runs and checks the score, the pay in dia, the records, the missions and what
 * is left of the run. Settle both returns what the result screen needs and writes the lasting
 * changes into the state. Several tests settle the same state repeatedly, so records from one call
 * are what the next has to beat.
 */
#include "dungeon/rules/settlement.h"

#include "tests/dungeon/run_fixture.h"

namespace happo {
namespace {

// A run with something to score and both flags raised, so that a test can see which of them Settle
// clears. NoTimeRecord in every time field lets a first clear count as a record.
class Settling : public RunTest {
 protected:
  Settling() {
    state.BattleCount = 12;
    state.FormulationCount = 1;
    state.UserItem[Item::Potion] = state.UserItem[Item::Bag] = state.UserItem[Item::Pot] = 1;
    state.LoseFlag = state.InheritanceFlag = true;
    state.TimeHighScore = state.TimeHighScore_10F = state.RUSH_TimeHighScore = NoTimeRecord;
    state.time = 61.5f;
  }
};

TEST_F(Settling, EachKindHasItsMultiplierAndItsOwnRecords) {
  const struct {
    DungeonKind kind;
    int total;
    bool badges;
  } cases[] = {{DungeonKind::Normal, 1760, true},
               {DungeonKind::Survival, 2640, true},
               {DungeonKind::TimeAttack, 880, false},
               {DungeonKind::Extra, 2640, true},
               {DungeonKind::Rush, 880, false}};
  for (const auto& c : cases) {
    state.Dungeon_Type = c.kind;
    // Reset on each turn, so the pay stands alone: a total of 1760 pays 176 and leaves 181.
    state.UserDia = 5;
    const Settlement result = Settle(state, ClearType::Defeat);
    EXPECT_EQ(result.total, c.total);
    EXPECT_EQ(state.UserDia, 5 + c.total / 10);
    EXPECT_EQ(result.score_record, c.badges);
    EXPECT_EQ(result.floor_record, c.badges);
    EXPECT_FALSE(result.clear_time);
  }
  // The high score is stored for a kind that shows no badge, while a defeat leaves the Rush time
  // untouched.
  EXPECT_EQ(state.Dungeon3_HighScore, 880);
  EXPECT_EQ(state.RUSH_TimeHighScore, NoTimeRecord);

  state.Dungeon_Type = DungeonKind::Normal;
  // Repeating the same NORMAL run only equals its records, and a record has to be beaten.
  const Settlement equalled = Settle(state, ClearType::Defeat);
  EXPECT_FALSE(equalled.score_record || equalled.floor_record);
}

TEST_F(Settling, ThePayShownIsThePayCapped) {
  // Floor 300 reaches the limit of 5000 per run. The purse holds at most 2,000,000,000, so with
  // 1,999,998,000 in it only 2000 is paid and shown.
  const struct {
    int before, shown;
  } cases[] = {{0, 5000}, {1'999'998'000, 2000}, {2'000'000'000, 0}};
  state.Dungeon_Floor = 300;
  for (const auto& [before, shown] : cases) {
    state.UserDia = before;
    EXPECT_EQ(Settle(state, ClearType::Defeat).dia, shown) << before;
    EXPECT_EQ(state.UserDia, before + shown);
  }
}

TEST_F(Settling, AClearKeepsTheBestTimeOfItsMode) {
  state.Dungeon_Type = DungeonKind::TimeAttack;
  state.Dungeon_Mode = TimeAttackMode::Floors10;
  EXPECT_TRUE(Settle(state, ClearType::TimeAttackCleared).time_record);
  // 70 seconds is slower than the 61.5 just stored, so the shorter time stays.
  state.time = 70;
  EXPECT_FALSE(Settle(state, ClearType::TimeAttackCleared).time_record);
  EXPECT_EQ(state.TimeHighScore_10F, 61.5f);
  EXPECT_EQ(state.TimeHighScore, NoTimeRecord);
}

TEST_F(Settling, FloorThirtyAchievesTheOperatorsMissionButNeverReopensIt) {
  const auto settle = [this](Operator who, int floor) {
    state.UseOperatorNumber = who;
    state.Dungeon_Floor = floor;
    Settle(state, ClearType::Defeat);
  };
  state.UserMission[31] = MissionState::Rewarded;
  // Comparing the whole array also catches a change to any other mission. Floor 29 is too shallow,
  // and the rewarded mission 31 must not fall back to achieved.
  auto expected = state.UserMission;
  expected[34] = MissionState::Achieved;

  settle(Operator::Adventure, 29);
  settle(Operator::Priest, 30);
  settle(Operator::Leader, 30);
  settle(Operator::Megami, 30);
  EXPECT_EQ(state.UserMission, expected);
}

TEST_F(Settling, ADefeatLeavesItsInheritanceDueButRushIsClosedForGood) {
  state.IM_CanCountUnlock = 2;
  state.IM_Count = 1;
  // A defeat clears LoseFlag but keeps the run open until its monsters have been passed on; Rush
  // below closes it at once with nothing to keep.
  Settle(state, ClearType::Defeat);
  EXPECT_FALSE(state.LoseFlag);
  EXPECT_TRUE(state.InheritanceFlag);
  EXPECT_EQ(state.FirstDungeonFlag, RunKind::Dungeon);
  EXPECT_EQ(KeepAllowance(state), 2);

  state.Dungeon_Type = DungeonKind::Rush;
  Settle(state, ClearType::Defeat);
  EXPECT_FALSE(state.InheritanceFlag);
  EXPECT_EQ(state.FirstDungeonFlag, RunKind::None);
  EXPECT_EQ(KeepAllowance(state), 0);
}

}  // namespace
}  // namespace happo
