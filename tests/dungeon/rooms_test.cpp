/*
 * Visits the dungeon's rooms one rule at a time: resting, chests, the library, summoning,
 * recruiting, supplies and the temple. Each function changes the shared state directly, and the
 * tests compare it with a copy taken beforehand or with values worked out from the stat formula.
 * Refusals matter as much as effects: a refused action must leave the supplies and the monsters as
 * they were. Dungeon_CanMoveFlag tells whether the party may leave the room.
 */
#include "dungeon/rules/rooms.h"

#include <set>

#include "dungeon/rules/supplies.h"
#include "tests/dungeon/run_fixture.h"

namespace happo {
namespace {

using Rooms = RunTest;

// Counts distinct values; a result equal to the number of offers means that none is repeated.
template <class Offers>
int Different(const Offers& offers) {
  return static_cast<int>(std::set(offers.begin(), offers.end()).size());
}

TEST_F(Rooms, ARestHealsByPOWAndThePotAddsItsLevelAfterwards) {
  state.UseOperatorNumber = Operator::Adventure;
  state.UserItem[Item::Pot] = 1;
  state.UM_HP[0] = 1;
  // The copy is needed because the pot raises levels, and with them POW and maximum HP, after the
  // healing has been worked out from the old values.
  const PlayerState before = state;
  Rest(state);

  EXPECT_EQ(state.UM_HP[0], 1 + 3 * before.UM_POW[0] + before.UM_MAXHP[0] / 10);
  // Monster 1 was at full health and stays at its old maximum, although the new level raises that
  // maximum.
  EXPECT_EQ(state.UM_HP[1], before.UM_MAXHP[1]);
  EXPECT_EQ(state.UM_LEVEL[1], 51);
  EXPECT_GT(state.UM_MAXHP[1], before.UM_MAXHP[1]);
  EXPECT_EQ(state.Dungeon_Stamina, 14);
}

TEST_F(Rooms, OffersAlwaysDifferAndNeverRepeatAHeldArtifact) {
  // Holds one of everything except the last item, so a chest has almost no artifact left to offer
  // and must fall back on supplies.
  std::fill(state.UserItem.begin(), state.UserItem.end() - 1, 1);
  for (int visit = 0; visit < 300; ++visit) {
    SetChestItem(state, db, random);
    SetEXTRAItem(state, db, random);
    SetLibraryNote(state, db, random);
    ASSERT_EQ(Different(state.ChestItem), 3);
    ASSERT_EQ(Different(state.ChestEXTRAItem), 3);
    ASSERT_EQ(Different(state.LibraryNote), 3);
    ASSERT_EQ(state.ChestEXTRAItem[0], EXTRAItem::Elixir);
    for (Item item : state.ChestItem) {
      ASSERT_TRUE(item <= Item::LevelSeed || item == Item::LuckySymbol);
    }
  }
}

TEST_F(Rooms, ArtifactsTakeEffectAtOnceAndTheSupporterDoublesOnlySupplies) {
  state.UseOperatorNumber = Operator::Supporter;
  const PlayerState before = state;
  for (Item item : {Item::Potion, Item::Bag, Item::Boots, MateriaOf(DB::MonsterElement[0])}) {
    state.ChestItem[1] = item;
    TakeChestItem(state, 1);
  }

  EXPECT_EQ(state.UserItem[Item::Potion], 2);
  EXPECT_EQ(state.UserItem[Item::Bag], 1);
  EXPECT_EQ(state.UM_MaxCount, 20);
  // Boots raise the maximum from 14 to 15 without refilling stamina, which stays at 10.
  EXPECT_EQ(state.Dungeon_MAXStamina, 15);
  EXPECT_EQ(state.Dungeon_Stamina, 10);
  EXPECT_GT(state.UM_MAXHP[0], before.UM_MAXHP[0]);
  EXPECT_EQ(state.Dungeon_CanMoveFlag, MoveState::Free);
}

TEST_F(Rooms, ASummonTakesMeatButNeverMoreThanThereIs) {
  state.EM_LEVEL[0] = 41;
  state.UserItem[Item::BlueBerry] = 1;
  state.UserItem[Item::Meat] = 2;
  ASSERT_EQ(Summon(state, db, dice), SummonOutcome::Summoned);
  EXPECT_EQ(Newest().LEVEL, 23);
  EXPECT_NE(Newest().DNA[0], EmptyMarker);
  EXPECT_EQ(Newest().DNA[1], EmptyMarker);

  // The same summon under Megami also fills the second DNA place, and it uses up the last meat.
  state.UseOperatorNumber = Operator::Megami;
  Summon(state, db, dice);
  EXPECT_NE(Newest().DNA[1], EmptyMarker);
  EXPECT_EQ(state.UserItem[Item::Meat], 0);

  const int count = state.UM_Count;
  // Without meat the count may not fall below zero, nor may a monster join.
  EXPECT_EQ(Summon(state, db, dice), SummonOutcome::NoMeat);
  EXPECT_EQ(state.UM_Count, count);
  EXPECT_EQ(state.UserItem[Item::Meat], 0);

  state.UserItem[Item::Meat] = 1;
  // A full roster is refused before the meat is spent.
  FillRoster(15);
  EXPECT_EQ(Summon(state, db, dice), SummonOutcome::RosterFull);
  EXPECT_EQ(state.UserItem[Item::Meat], 1);
}

TEST_F(Rooms, NoItemIsUsedThatIsNotHeld) {
  state.UserItem = {};
  state.Dungeon_Stamina = 0;
  const Monster before = state.RosterMonster(1);
  // The || goes on to the next call only after a false, so all three are tried exactly when each
  // one refuses.
  EXPECT_FALSE(EatMeat(state) || DrinkPotion(state, 1) || EatLevelSeed(state, 1));
  EXPECT_EQ(state.UserItem, ItemCounts{});
  EXPECT_EQ(state.Dungeon_Stamina, 0);
  EXPECT_EQ(state.RosterMonster(1), before);
}

TEST_F(Rooms, ARecruitKeepsItsHiddenSkillAndArrivesAtFullHP) {
  Monster enemy = NewMonster(40, 26);
  // Sets a skill in the second place by hand, to show that the recruit takes over the enemy's
  // skills unchanged.
  enemy.SKILL[1] = 80;
  state.SetEnemyMonster(2, enemy);
  state.Dungeon_ResultFlag = true;
  Recruit(state, 2);

  EXPECT_EQ(Newest().SKILL, enemy.SKILL);
  EXPECT_EQ(Newest().LEVEL, 26);
  EXPECT_GT(Newest().HP, 1);
  EXPECT_FALSE(state.Dungeon_ResultFlag);
}

TEST_F(Rooms, SeedsGrowWithTheFloorAndTheElixirFillsTheNewMaximum) {
  state.Dungeon_Floor = 25;
  state.UserItem[Item::LevelSeed] = 1;
  ASSERT_TRUE(EatLevelSeed(state, 1));
  EXPECT_EQ(state.UserItem[Item::LevelSeed], 0);
  DrinkElixir(state);
  EXPECT_EQ(state.UM_LEVEL[0], 55);
  // On floor 25 the seed lifts monster 1 from 50 to 57, then the elixir adds 5 to both monsters.
  EXPECT_EQ(state.UM_LEVEL[1], 62);
  EXPECT_EQ(state.UM_HP[1], 2 * 62 * DB::MonsterStatusRank[Code(Stat::HP)][1]);
}

TEST_F(Rooms, ARuneIsRefusedAtTheHighestRankAndTheTempleStaysOpen) {
  // The added rank that brings this kind exactly to MaxRank.
  const int headroom = MaxRank - DB::MonsterStatusRank[Code(Stat::DEF)][0];
  state.UM_AddRank[Stat::DEF][0] = headroom;
  EXPECT_FALSE(CarveRune(state, 0, StatOf(EXTRAItem::DEFRune)));
  EXPECT_EQ(state.Dungeon_CanMoveFlag, MoveState::Blocked);

  // One rank below the limit the same rune is accepted, the stat is worked out again at MaxRank,
  // and the party may move on.
  state.UM_AddRank[Stat::DEF][0] = headroom - 1;
  EXPECT_TRUE(CarveRune(state, 0, Stat::DEF));
  EXPECT_EQ(state.UM_DEF[0], 2 * 50 * MaxRank / 10 + 1);
  EXPECT_EQ(state.Dungeon_CanMoveFlag, MoveState::Free);
}

}  // namespace
}  // namespace happo
