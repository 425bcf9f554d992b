/*
 * Checks the three ways to give up monsters, by discard, fusion and alchemy, on the player's data
 * and on what is saved. Each must leave at least three monsters: a discard or a fusion costs one
 * and needs four, alchemy costs two and needs five. A success renumbers the roster, so the party,
 * which is kept as roster indexes, is emptied; a refusal returns a message and leaves both as they
 * were.
 */
#include "monsters/rules/roster_changes.h"

#include <gmock/gmock.h>

#include "platform/rules/store.h"
#include "platform/rules/strings.h"
#include "tests/monsters/parents.h"

namespace happo {
namespace {

using testing::Each;
using testing::ElementsAre;

// A refusal is optional, so an empty one means that the change was made.
constexpr Refusal Done = std::nullopt;

class RosterChangesTest : public testing::Test {
 protected:
  struct StoppedClock : Clock {
    DateTime Now() const override { return LongAgo; }
  };

  // Can be called again within a test: the count restarts at 0. The party is filled so that a test
  // can see whether it was emptied or kept.
  void Roster(const std::vector<int>& kinds) {
    user.Set_UM_MAXCOUNT();
    user.UM_Count = 0;
    user.SortieMonster = {0, 1, 2};
    for (int kind : kinds) user.MonsterAdd(NewMonster(kind, 10));
  }

  // What a restart would find.
  std::vector<int> SavedRoster() {
    // Loads over the roster in memory, so a change that was never stored disappears here and fails
    // the comparison. What follows in the test works on the loaded roster.
    user.UM_LOAD();
    return {user.UM_ID.begin(), user.UM_ID.begin() + user.UM_Count};
  }

  Refusal Fuse(int a, int b, FusionLock lock = {}) {
    return Formulation(user, {a, b}, lock, db, random);
  }

  DB db;
  Store store;
  Random random{1};
  StoppedClock clock;
  UserData user{db, store, random, clock};
};

TEST_F(RosterChangesTest, ADiscardClosesTheGapAndAlwaysLeavesAParty) {
  Roster({10, 11, 12, 13});
  EXPECT_EQ(Discard(user, 1), Done);
  EXPECT_THAT(SavedRoster(), ElementsAre(10, 12, 13));
  EXPECT_THAT(user.SortieMonster, Each(EmptyMarker));

  Roster({10, 11, 12});
  EXPECT_EQ(Discard(user, 1), Message::ThreeOrFewerMonsters);
  EXPECT_THAT(user.SortieMonster, ElementsAre(0, 1, 2));
  EXPECT_THAT(SavedRoster(), ElementsAre(10, 11, 12));
}

TEST_F(RosterChangesTest, AFusionReplacesBothParentsWithTheChild) {
  Roster({10, 11, 12, 13, 14});
  EXPECT_EQ(Fuse(1, 3, {0}), Done);
  EXPECT_THAT(SavedRoster(), ElementsAre(10, 12, 14, 11));
  // The parents are now 14 and 10, given with the higher index first: both must go, and 12 and 11
  // keep their order.
  EXPECT_EQ(Fuse(2, 0, {0}), Done);
  EXPECT_THAT(SavedRoster(), ElementsAre(12, 11, 14));
  EXPECT_THAT(user.SortieMonster, Each(EmptyMarker));
  // The child is the last of the three and starts at full health.
  EXPECT_EQ(user.UM_HP[2], user.UM_MAXHP[2]);
  EXPECT_EQ(store.GetInt("FormulationCount"), 2);
}

TEST_F(RosterChangesTest, AFullRosterCanFuse) {
  Roster(std::vector(RosterSlots, 10));
  ASSERT_TRUE(user.RosterIsFull());
  EXPECT_EQ(Fuse(0, 1), Done);
  // Two leave and one comes, so a full roster is no reason to refuse.
  EXPECT_EQ(user.UM_Count, user.UM_MaxCount - 1);
  // The parents are level 10, so level 11 in the last place marks the child.
  EXPECT_EQ(user.UM_LEVEL[user.UM_Count - 1], 11);
}

TEST_F(RosterChangesTest, ARefusedFusionChangesNothing) {
  Roster({10, 11, 12});
  EXPECT_EQ(Fuse(0, 1), Message::ThreeOrFewerMonsters);
  user.MonsterAdd(NewMonster(13, 1));
  EXPECT_EQ(Fuse(0, EmptyMarker), Message::TwoMonstersNeeded);
  // Four monsters are too few for alchemy as well, but the missing parents are reported first.
  EXPECT_EQ(Alchemy(user, NoParents, random), Message::TwoMonstersNeeded);
  EXPECT_THAT(user.SortieMonster, ElementsAre(0, 1, 2));
  EXPECT_EQ(user.UM_Count, 4);
}

TEST_F(RosterChangesTest, OnlyASpecialPairAchievesTheMissionAndItIsNeverPaidTwice) {
  Roster({1001, 10, 86, 0, 86, 0, 11});
  // The locked child goes to the end, which brings 86 and 0 to the front for the next fusion, and
  // again for the one after it.
  EXPECT_EQ(Fuse(0, 1, {0}), Done);
  EXPECT_EQ(user.UserMission[FusionOnlyMission], MissionState::Open);
  EXPECT_EQ(store.GetInt("UserMission_29"), Code(MissionState::Open));

  EXPECT_EQ(Fuse(0, 1), Done);
  EXPECT_EQ(store.GetInt("UserMission_29"), Code(MissionState::Achieved));

  // Going back from Rewarded to Achieved would let the reward be claimed a second time.
  user.UserMission[FusionOnlyMission] = MissionState::Rewarded;
  EXPECT_EQ(Fuse(0, 1), Done);
  EXPECT_THAT(SavedRoster(), ElementsAre(11, 1001, 1023, 1023));
  EXPECT_EQ(user.UserMission[FusionOnlyMission], MissionState::Rewarded);
}

TEST_F(RosterChangesTest, AlchemyTradesTwoMonstersForACrystal) {
  Roster({10, 1, 12, 75, 14});
  // 75 and 1 are both of fire, which makes the fire bonus certain, so the crystal's type does not
  // depend on the seed.
  EXPECT_EQ(Alchemy(user, {3, 1}, random), Done);
  EXPECT_THAT(SavedRoster(), ElementsAre(10, 12, 14));
  EXPECT_EQ(store.GetInt("UAM_Count"), 1);
  EXPECT_EQ(store.GetInt("UAM_Type_0"), Code(Element::Fire));
  EXPECT_EQ(store.GetInt(Cat("Dungeon_RoomStatus_", user.Dungeon_Position)),
            Code(RoomStatus::Done));
  // Alchemy is not counted as a fusion.
  EXPECT_EQ(user.FormulationCount, 0);
}

TEST_F(RosterChangesTest, AlchemyNeedsFiveMonstersAndAFreePlace) {
  Roster({10, 11, 12, 13});
  EXPECT_EQ(Alchemy(user, {0, 1}, random), Message::FourOrFewerMonsters);
  EXPECT_THAT(user.SortieMonster, ElementsAre(0, 1, 2)) << "a refused alchemy keeps the party";
  Roster({10, 11, 12, 13, 14});
  user.UAM_Count = DB::UAM_MaxCount;
  EXPECT_EQ(Alchemy(user, {0, 1}, random), Message::CrystalsFull);
  EXPECT_EQ(user.UM_Count, 5);
  EXPECT_THAT(user.SortieMonster, ElementsAre(0, 1, 2)) << "a refused alchemy keeps the party";
}

}  // namespace
}  // namespace happo
