#include "arena/rate_run.h"

#include <gmock/gmock.h>

#include <set>

#include "arena/profile.h"
#include "catalogue/db.h"
#include "savedata/stat_formulas.h"
#include "savedata/user_data.h"
#include "tests/arena/players.h"
#include "tests/platform/test_host.h"

namespace happo {
namespace {

using enum ArenaOutcome;

struct RateRun : testing::Test {
  RateRun() {
    userData.AwakeSet();
    userData.StartMenuSet();
    userData.ArenaRating = 1000;
    userData.UserDia = EntryFee;
  }

  TestHost host;
  DB db;
  Store store;
  Random random;
  UserData userData{db, store, random, host};
  Opponents opponents{Player("A", 1000), Player("B", 1100), Player("C", 800), Player("D", 1300),
                      Player("E", 1030)};
};

TEST_F(RateRun, StartsOnlyForTheWholeFee) {
  userData.UserDia = EntryFee - 1;
  EXPECT_FALSE(ArenaStart(userData, opponents, random));
  EXPECT_EQ(userData.UserDia, EntryFee - 1);
  EXPECT_EQ(userData.FirstDungeonFlag, RunKind::None);

  userData.UserDia = EntryFee;
  userData.ArenaBattleResult.fill(Win);
  userData.ArenaRateChangeAmount = 50;
  EXPECT_TRUE(ArenaStart(userData, opponents, random));
  EXPECT_EQ(store.GetInt("UserDia", -1), 0);
  EXPECT_EQ(store.GetInt("FirstDungeonFlag"), 100);
  EXPECT_EQ(GetMachList(userData, 4), opponents[4]);
  EXPECT_EQ(userData.ArenaRateChangeAmount, 0);
  EXPECT_EQ(DiaEarned(userData), 0);

  // Each battle's dice are stored with the fee, and differ from the others'.
  std::set<int> seeds;
  for (int battle = 0; battle < ArenaBattleCount; ++battle) {
    const int stored = store.GetInt(Cat("ArenaBattleSeed_", battle));
    EXPECT_EQ(stored, static_cast<int>(userData.ArenaBattleSeed[battle]));
    seeds.insert(stored);
  }
  EXPECT_EQ(seeds.size(), std::size_t{ArenaBattleCount});
}

TEST_F(RateRun, EveryBattleIsRatedAgainstTheRatingFromBeforeTheRun) {
  ArenaStart(userData, opponents, random);
  for (ArenaOutcome outcome : {Win, Win, Loss, Draw, Win}) RecordBattle(userData, outcome);
  EXPECT_EQ(store.GetInt("ArenaRating"), 1000);
  EXPECT_EQ(store.GetInt("ArenaRateChangeAmount"), 10 + 15 - 20 + 12);

  EXPECT_EQ(CloseRateRun(userData), 1000);
  EXPECT_EQ(store.GetInt("ArenaRating"), 1017);
  EXPECT_EQ(store.GetInt("UserDia"), 450);
}

TEST_F(RateRun, ABattleBegunIsUnderWayUntilItIsRecorded) {
  ArenaStart(userData, opponents, random);
  EXPECT_FALSE(ArenaBattleUnderWay(userData));
  BeginArenaBattle(userData);
  EXPECT_TRUE(ArenaBattleUnderWay(userData));
  EXPECT_EQ(store.GetInt("Dungeon_BattleFlag"), 1);
  RecordBattle(userData, Win);
  EXPECT_FALSE(ArenaBattleUnderWay(userData));
  EXPECT_EQ(store.GetInt("Dungeon_BattleFlag"), 0);

  userData.Dungeon_BattleFlag = true;
  userData.ArenaBattleStep = ArenaBattleCount;
  EXPECT_FALSE(ArenaBattleUnderWay(userData)) << "none is left to fight";
  userData.UserDia = EntryFee;
  ASSERT_TRUE(ArenaStart(userData, opponents, random));
  EXPECT_FALSE(userData.Dungeon_BattleFlag);
}

TEST_F(RateRun, GivingUpCountsWhatWasFoughtAndPaysOnce) {
  ArenaStart(userData, opponents, random);
  for (ArenaOutcome outcome : {Win, Win, Loss}) RecordBattle(userData, outcome);
  EXPECT_TRUE(CloseRateRun(userData));
  EXPECT_FALSE(CloseRateRun(userData));
  EXPECT_EQ(store.GetInt("ArenaRating"), 1005);
  EXPECT_EQ(store.GetInt("UserDia"), 300);
  EXPECT_EQ(store.GetInt("ArenaBattleStep"), 0);
  EXPECT_EQ(store.GetInt("FirstDungeonFlag"), 0);
}

TEST_F(RateRun, TheSetDeckMeetsTheNextOpponent) {
  const Monster kept = NewMonster(42, 3);
  userData.SetKeptMonster(5, kept);
  userData.IM_SAVE();
  userData.ArenaUserDeck[1] = "Second,4,0,5,0,0,9,0";
  userData.ArenaSetDeck = 1;
  ArenaStart(userData, opponents, random);
  userData.ArenaEnemyDeck[0].clear();
  userData.ArenaBattleStep = 1;

  const ArenaLineup lineup = NextLineup(userData);
  EXPECT_EQ(lineup.seed, userData.ArenaBattleSeed[1]);
  EXPECT_EQ(lineup.ArenaDeckOperator, Operator::Leader);
  EXPECT_EQ(lineup.EnemyOperator, Operator::Scout);
  const StatValues own = ArenaStats(kept);
  EXPECT_THAT(lineup.battlers[1],
              testing::FieldsAre(42, 100, own[0], own[0], own[1], own[2], own[3], own[4],
                                 kept.SkillCount, testing::ElementsAreArray(kept.SKILL), 9));
  EXPECT_THAT(lineup.battlers[5],
              testing::FieldsAre(42, 100, 301, 301, 302, 303, 304, 305, 4,
                                 testing::ElementsAre(22, 32, 1003, 52, EmptyMarker), 12));
}

TEST_F(RateRun, TheLocalRatingWinsOnlyOnItsOwnAccount) {
  struct Case {
    std::string last_account;
    std::optional<int> stored;
    int settled;
  };
  const Case cases[] = {
      {"me", 1500, 1234}, {"", 1500, 1500}, {"other", 1500, 1500}, {"me", std::nullopt, 1000}};
  for (const auto& [last_account, stored, settled] : cases) {
    userData.ArenaRating = 1234;
    userData.ArenauserName = last_account;
    SettleRating(userData, {"token", "me", "Taro"}, stored);
    EXPECT_EQ(store.GetInt("ArenaRating"), settled) << last_account;
    EXPECT_EQ(store.GetString("ArenauserName"), "me");
  }
}

TEST_F(RateRun, AGuestsRatingIsNeverUploadedForTheOwner) {
  const ArenaUser owner{"token", "owner", "Taro"}, guest{"token", "guest", "Hana"};
  SettleRating(userData, owner, 1500);
  AdoptAccount(userData, guest);
  AdoptRating(userData, 900);
  AdoptAccount(userData, owner);
  SettleRating(userData, owner, 1500);
  EXPECT_EQ(userData.ArenaRating, 1500);
}

}  // namespace
}  // namespace happo
