/*
 * Drives an arena rate run from paying the fee to closing it, checking both the live user data and
 * what reached the store. The path is ArenaStart, then DealBattle and RecordBattle for a battle,
 * then CloseRateRun with or without the service's count. BeginArenaBattle sits between deal and
 * record where the test concerns a battle under way. FoughtRun builds on RateRun by playing three
 * battles first, so its tests begin with a run already open.
 */
#include "arena/rules/rate_run.h"

#include <gmock/gmock.h>

#include <set>

#include "arena/profile.h"
#include "arena/rules/record_rules.h"
#include "catalogue/db.h"
#include "savedata/stat_formulas.h"
#include "savedata/user_data.h"
#include "tests/arena/players.h"
#include "tests/platform/test_host.h"

namespace happo {
namespace {

using enum ArenaOutcome;

// The members that userData is built from stand above it, because C++ initialises members in the
// order of declaration. UserDia holds exactly one fee, so a second start needs a refill.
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

// One Dia short must leave the balance and the run flag untouched. The second half plants results,
// a change of 50 and an opponent from an earlier run, and a paid start has to clear them. Paying
// takes the balance to 0, yet DiaEarned also reads 0, so the fee does not count as a loss.
TEST_F(RateRun, StartsOnlyForTheWholeFeeAtTheServicesRating) {
  userData.UserDia = EntryFee - 1;
  EXPECT_FALSE(ArenaStart(userData, {"r1", 1234}));
  EXPECT_EQ(userData.UserDia, EntryFee - 1);
  EXPECT_EQ(userData.FirstDungeonFlag, RunKind::None);

  userData.UserDia = EntryFee;
  userData.ArenaBattleResult.fill(Win);
  userData.ArenaRateChangeAmount = 50;
  userData.ArenaEnemyDeck[3] = OpponentText(opponents[3]);
  EXPECT_TRUE(ArenaStart(userData, {"r1", 1234}));
  EXPECT_EQ(store.GetInt("UserDia", -1), 0);
  EXPECT_EQ(store.GetInt("FirstDungeonFlag"), 100);
  EXPECT_EQ(store.GetInt("ArenaRating"), 1234);
  EXPECT_EQ(store.GetString("ArenaRunID"), "r1");
  EXPECT_EQ(store.GetString("ArenaEnemyDeck_3"), "");  // nobody is dealt before their battle
  EXPECT_EQ(userData.ArenaRateChangeAmount, 0);
  EXPECT_EQ(DiaEarned(userData), 0);
}

// Dealing alone does not put a battle under way; only BeginArenaBattle does, and RecordBattle ends
// it.
TEST_F(RateRun, ABattleBegunIsUnderWayUntilItIsRecorded) {
  ArenaStart(userData, {"r1", 1000});
  DealBattle(userData, {1, opponents[0]});
  EXPECT_FALSE(ArenaBattleUnderWay(userData));
  BeginArenaBattle(userData);
  EXPECT_TRUE(ArenaBattleUnderWay(userData));
  EXPECT_EQ(store.GetInt("Dungeon_BattleFlag"), 1);
  RecordBattle(userData, Win);
  EXPECT_FALSE(ArenaBattleUnderWay(userData));
  EXPECT_EQ(store.GetInt("Dungeon_BattleFlag"), 0);

  // A raised flag does not count once the step has reached ArenaBattleCount, and the next start
  // lowers it.
  userData.Dungeon_BattleFlag = true;
  userData.ArenaBattleStep = ArenaBattleCount;
  EXPECT_FALSE(ArenaBattleUnderWay(userData)) << "none is left to fight";
  userData.UserDia = EntryFee;
  ASSERT_TRUE(ArenaStart(userData, {"r2", 1000}));
  EXPECT_FALSE(userData.Dungeon_BattleFlag);
}

// Each battle is fought as the service dealt it, and a kill after the deal fights it again.
TEST_F(RateRun, TheSetDeckMeetsTheDealtOpponentWithTheDealtDice) {
  // The kept monster lies in slot 5, and the deck text names 5 for its middle place and 9 for that
  // place's tactics, so it must come out as battler 1 with tactics 9.
  const Monster kept = NewMonster(42, 3);
  userData.SetKeptMonster(5, kept);
  userData.IM_SAVE();
  userData.ArenaUserDeck[1] = "Second,4,0,5,0,0,9,0";
  userData.ArenaSetDeck = 1;
  ArenaStart(userData, {"r1", 1000});
  userData.ArenaBattleStep = 1;
  // The large seed must survive the signed integer in the store and come back unchanged as an
  // unsigned one.
  DealBattle(userData, {0x7fff1234, Player("B", 1100)});
  EXPECT_EQ(store.GetInt("ArenaBattleSeed_1"), 0x7fff1234);
  EXPECT_EQ(store.GetString("ArenaEnemyDeck_1"), OpponentText(Player("B", 1100)));

  const ArenaLineup lineup = NextLineup(userData);
  EXPECT_EQ(lineup.seed, 0x7fff1234u);
  EXPECT_EQ(lineup.ArenaDeckOperator, Operator::Leader);
  EXPECT_EQ(lineup.EnemyOperator, Operator::Scout);
  const StatValues own = ArenaStats(kept);
  EXPECT_THAT(lineup.battlers[1],
              testing::FieldsAre(42, 100, own[0], own[0], own[1], own[2], own[3], own[4],
                                 kept.SkillCount, testing::ElementsAreArray(kept.SKILL), 9));
  // Battler 5 is the opponent's place 2: ID 40 + 2, stats from 301, skill count 2 + 2 and tactics
  // 10 + 2. Its ID equals the kept monster's, so the stats are what tell the two apart. The first
  // stat is expected twice in a row.
  EXPECT_THAT(lineup.battlers[5],
              testing::FieldsAre(42, 100, 301, 301, 302, 303, 304, 305, 4,
                                 testing::ElementsAre(22, 32, 1003, 52, EmptyMarker), 12));
}

// RecordBattle moves ArenaBattleStep on, so the loop meets opponents 0, 1 and 2, rated 1000, 1100
// and 800.
struct FoughtRun : RateRun {
  FoughtRun() {
    ArenaStart(userData, {"r1", 1000});
    for (ArenaOutcome outcome : {Win, Win, Loss}) {
      DealBattle(userData, {1, opponents[userData.ArenaBattleStep]});
      RecordBattle(userData, outcome);
    }
  }
};

TEST_F(FoughtRun, ShowsEachBattleAsItGoesAndEndsAsTheServiceCountedIt) {
  EXPECT_EQ(store.GetInt("ArenaRating"), 1000);
  // From a rating of 1000, the wins are worth 10 and 15 and the loss costs 20, a sum of 5. The
  // stored rating itself stays put until the run is closed.
  EXPECT_EQ(store.GetInt("ArenaRateChangeAmount"), 10 + 15 - 20);

  // The service's word is final, even where the screen saw otherwise.
  const RunSummary counted{1007, 7, {Win, Win, Draw, Loss}, 300};
  // Closing returns the rating from before the run, 1000, while the store moves to 1007. The
  // second call finds no open run and returns nothing.
  EXPECT_EQ(CloseRateRun(userData, counted), 1000);
  EXPECT_FALSE(CloseRateRun(userData, counted));
  EXPECT_EQ(store.GetInt("ArenaRating"), 1007);
  EXPECT_EQ(store.GetInt("ArenaRateChangeAmount"), 7);
  EXPECT_EQ(store.GetInt("UserDia"), 300);
  EXPECT_EQ(userData.ArenaBattleResult, counted.outcomes);
  EXPECT_EQ(store.GetString("ArenaRunID"), "");
  EXPECT_EQ(store.GetInt("ArenaBattleStep"), 0);
  EXPECT_EQ(store.GetInt("FirstDungeonFlag"), 0);
}

// No rating that a record may hold can move further than from one end of the range to the other,
// so the game's sum stops where the service's does.
TEST_F(FoughtRun, SumsItsChangesWithinTheServicesBounds) {
  // A sum of limit - 5 plus 10 stops at the limit, while one at the lower limit may still rise by
  // 10. Sums far outside are brought to the nearer bound, even when the win pulls the other way.
  const std::pair<int, int> cases[] = {{2 * RatingLimit - 5, 2 * RatingLimit},
                                       {-2 * RatingLimit, -2 * RatingLimit + 10},
                                       {MaxRating, 2 * RatingLimit},
                                       {-MaxRating, -2 * RatingLimit}};
  for (auto [sum, after] : cases) {
    userData.ArenaRateChangeAmount = sum;
    // RecordBattle advances the step, so it is put back before the next case.
    userData.ArenaBattleStep = 3;
    DealBattle(userData, {1, opponents[0]});
    RecordBattle(userData, Win);  // against an equal, worth 10
    EXPECT_EQ(store.GetInt("ArenaRateChangeAmount"), after) << sum;
  }
}

// With no count from the service, the Dia are still paid from the recorded battles and the shown
// change is dropped.
TEST_F(FoughtRun, EndsWithoutTheServiceAndKeepsTheRatingForItsCount) {
  EXPECT_EQ(CloseRateRun(userData, std::nullopt), 1000);
  EXPECT_EQ(store.GetInt("ArenaRating"), 1000);
  EXPECT_EQ(store.GetInt("ArenaRateChangeAmount"), 0);
  EXPECT_EQ(store.GetInt("UserDia"), 300);
  EXPECT_EQ(store.GetString("ArenaRunID"), "r1");  // closed with the service before the next run
  EXPECT_EQ(store.GetInt("FirstDungeonFlag"), 0);
}

}  // namespace
}  // namespace happo
