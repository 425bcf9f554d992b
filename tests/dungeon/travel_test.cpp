/*
 * Moves the party through floors and checks the price of a step, passages, new floors, goals and
 * the map, then how monsters join and leave the party. StepTo marks the cell being left as done,
 * pays stamina or HP and returns whether HP was lost. The party in SortieMonster holds roster
 * positions, so they have to be renumbered whenever a monster leaves the roster.
 */
#include "dungeon/rules/travel.h"

#include "dungeon/rules/party.h"
#include "tests/dungeon/run_fixture.h"

namespace happo {
namespace {

using testing::ElementsAre;
using Travel = RunTest;

TEST_F(Travel, TheLastPointOfStaminaAndEveryStepAfterItCostHPButFellNoOne) {
  const int full = state.UM_MAXHP[0];
  state.UM_HP[1] = 2;
  state.Dungeon_Stamina = 2;

  // Stamina goes from 2 to 1, which costs no HP. The next step takes the last point and the one
  // after finds none, so both cost a tenth of the maximum.
  EXPECT_FALSE(StepTo(state, 28));
  EXPECT_EQ(state.UM_HP[0], full);
  EXPECT_TRUE(state.IsDone(StartCell));
  EXPECT_FALSE(state.IsDone(28));

  EXPECT_TRUE(StepTo(state, 29));
  EXPECT_TRUE(StepTo(state, 30));
  EXPECT_EQ(state.Dungeon_Stamina, 0);
  EXPECT_EQ(state.UM_HP[0], full - 2 * (full / 10));
  EXPECT_EQ(state.UM_HP[1], 1);
}

TEST_F(Travel, AmberHealsAfterThePenalty) {
  state.UserItem[Item::Amber] = 1;
  state.Dungeon_Stamina = 0;
  state.UM_HP[0] = 5;
  StepTo(state, 28);
  // The penalty takes 5 HP down to 1 and the heal is added on top. In the other order the penalty
  // would swallow the heal.
  EXPECT_EQ(state.UM_HP[0], 1 + state.UM_POW[0] / 10);
}

TEST_F(Travel, OnlyRushRefusesDiagonalsSoItsCorridorHoldsEighteenBattles) {
  for (int step : NeighbourSteps) EXPECT_TRUE(HasPassage(state, step));

  state.Dungeon_Type = DungeonKind::Rush;
  state.SetFloor(RushFloor(random));
  state.Dungeon_Position = RushStartCell;
  // Starts at 1 for the battle in the starting room.
  int battles = 1;
  while (state.CurrentRoom() != RoomKind::Boss) {
    std::vector<int> onward;
    for (int step : NeighbourSteps) {
      const int cell = state.Dungeon_Position + step;
      if (HasPassage(state, step) && !state.IsDone(cell)) onward.push_back(cell);
    }
    // Exactly one way on means that the corridor never forks or ends early, and makes onward[0]
    // valid.
    ASSERT_EQ(onward.size(), 1) << "from " << state.Dungeon_Position;
    StepTo(state, onward[0]);
    // Adds 1 for each room entered except a rest, the boss included.
    battles += state.CurrentRoom() != RoomKind::Rest;
  }
  EXPECT_EQ(battles, 18);
}

TEST_F(Travel, ANewFloorOpensOnAChestAndTheAdventurersLevelsComeBeforeTheHealing) {
  state.UseOperatorNumber = Operator::Adventure;
  state.UM_HP[0] = 1;
  const int old_maximum = state.UM_MAXHP[1];
  ClimbFloor(state, db, random);

  EXPECT_EQ(state.Dungeon_Floor, 8);
  EXPECT_EQ(state.CurrentRoom(), RoomKind::Chest);
  EXPECT_TRUE(CanActHere(state));
  EXPECT_EQ(state.Dungeon_CanMoveFlag, MoveState::Blocked);
  EXPECT_EQ(state.Dungeon_Stamina, 14);
  EXPECT_EQ(state.UM_LEVEL[0], 55);
  // The heal uses the POW of level 55, so the five levels must have been added before it. Monster
  // 1 likewise ends above its old maximum.
  EXPECT_EQ(state.UM_HP[0], 1 + 3 * state.UM_POW[0]);
  EXPECT_GT(state.UM_HP[1], old_maximum);
}

TEST_F(Travel, EveryFifthFloorOfExtraOpensOnATemple) {
  state.Dungeon_Type = DungeonKind::Extra;
  std::vector<int> temples;
  while (state.Dungeon_Floor < 16) {
    ClimbFloor(state, db, random);
    if (state.CurrentRoom() == RoomKind::Temple) temples.push_back(state.Dungeon_Floor);
  }
  // The climb starts on floor 7 and ends on 16, so 10 and 15 are the multiples of five on the way.
  EXPECT_THAT(temples, ElementsAre(10, 15));
  EXPECT_NE(state.ChestEXTRAItem[1], EXTRAItem::Elixir);
}

TEST_F(Travel, ATimeAttackEndsOnlyOnTheFloorOfItsMode) {
  state.Dungeon_Floor = 3;
  EXPECT_FALSE(IsGoalFloor(state));
  state.Dungeon_Type = DungeonKind::TimeAttack;
  // The mode set from the start ends on floor 3; Floors10 moves the goal to 10.
  EXPECT_TRUE(IsGoalFloor(state));
  state.Dungeon_Mode = TimeAttackMode::Floors10;
  EXPECT_FALSE(IsGoalFloor(state));
  state.Dungeon_Floor = 10;
  EXPECT_TRUE(IsGoalFloor(state));
}

TEST_F(Travel, TheMiniMapHidesTheBossWithoutTheDungeonMap) {
  state.Dungeon_Map[9] = RoomKind::Boss;
  EXPECT_EQ(CellOnMiniMap(state, 9), MiniMapCell::Unvisited);
  state.UserItem[Item::DungeonMap] = 1;
  EXPECT_EQ(CellOnMiniMap(state, 9), MiniMapCell::Boss);
}

using Party = RunTest;

TEST_F(Party, AMonsterTakesTheFirstEmptyPlaceAndAFourthIsRefused) {
  FillRoster(4);
  state.SortieMonster = {EmptyMarker, 1, EmptyMarker};
  EXPECT_TRUE(JoinParty(state, 2));
  EXPECT_TRUE(JoinParty(state, 0));
  EXPECT_FALSE(JoinParty(state, 3));
  // Monster 2 took the first place and monster 0 the third, which left none for monster 3.
  EXPECT_THAT(state.SortieMonster, ElementsAre(2, 1, 0));
}

TEST_F(Party, TheSurvivorKeepsItsPlaceWhenTheFallenAreBuried) {
  FillRoster(6);
  state.SortieMonster = {3, 4, 1};
  state.UM_HP[1] = state.UM_HP[3] = 0;
  BuryTheFallen(state);

  EXPECT_EQ(state.UM_Count, 4);
  // Roster positions 1 and 3 are removed, so monster 4 moves down to 2 but keeps the middle place
  // in the party.
  EXPECT_THAT(state.SortieMonster, ElementsAre(EmptyMarker, 2, EmptyMarker));
  EXPECT_EQ(state.UM_ID[2], 4);
}

}  // namespace
}  // namespace happo
