/*
 * Checks the floor generators by the properties a playable floor must have. Thousands of random
 * floors from a fixed seed are tested for their border, their single boss and a way to it; a
 * second test reads the room weights that RandomFloor leaves in the DB; the last pins the fixed
 * floors cell by cell. Cells are numbered row by row on a grid eight wide, so cell 9 is row 1,
 * column 1.
 */
#include "savedata/floor_map.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/rules/random.h"

namespace happo {
namespace {

using enum RoomKind;

std::set<int> CellsOf(const FloorMap& rooms, RoomKind kind) {
  std::set<int> cells;
  for (int cell = 0; cell < MapCells; ++cell) {
    if (rooms[cell] == kind) cells.insert(cell);
  }
  return cells;
}

TEST(FloorMapTest, EveryRandomFloorIsWalledInAndLeadsToItsOneBoss) {
  DB db;
  Random random(1);
  std::set<int> corners;
  for (int i = 0; i < 5000; ++i) {
    // Runs through floors 1 to 250 and begins again, while the kind is drawn from 1 to 5, as the
    // upper bound of Range is excluded.
    const int floor = 1 + i % 250;
    const auto kind = DungeonKind{random.Range(1, 6)};
    const FloorMap rooms = RandomFloor(db, random, kind, floor, {}).rooms;
    ASSERT_TRUE(LeadsToBoss(rooms, StartCell));
    ASSERT_EQ(CellsOf(rooms, Boss).size(), 1u);
    corners.merge(CellsOf(rooms, Boss));
    for (int cell = 0; cell < MapCells; ++cell) ASSERT_TRUE(!IsBorder(cell) || rooms[cell] == Wall);
    ASSERT_TRUE(floor >= 30 || CellsOf(rooms, Alchemy).empty());
    if (kind == DungeonKind::Extra && floor % 5 == 0) {
      ASSERT_EQ(CellsOf(rooms, Rest).size(), 3u);
      // The 36 cells inside the border are then all accounted for: 1 boss, 3 rests and 32 empty
      // rooms.
      ASSERT_EQ(CellsOf(rooms, Empty).size(), 32u);
    } else {
      ASSERT_EQ(rooms[StartCell], Battle);
      // The border takes 28 cells, so at least five walls must stand inside it.
      ASSERT_GE(CellsOf(rooms, Wall).size(), 28u + 5);
    }
  }
  // Over all the floors the boss turns up in each of the four inner corners and nowhere else.
  EXPECT_EQ(corners, (std::set{9, 14, 49, 54}));
}

TEST(FloorMapTest, DepthAndArtifactsShiftTheRoomWeights) {
  DB db;
  Random random;
  ItemCounts charms{};
  charms[Item::WorldTreeSoil] = charms[Item::Amethyst] = charms[Item::LuckySymbol] = 2;
  const struct {
    int floor;
    ItemCounts items;
    std::array<int, 4> weights;
  } cases[] = {{29, {}, {200, 40, 2, 0}},    {30, {}, {200, 40, 2, 30}},
               {50, {}, {200, 40, 2, 30}},   {51, {}, {180, 35, 5, 30}},
               {101, {}, {160, 30, 7, 30}},  {151, {}, {150, 30, 9, 30}},
               {201, {}, {140, 30, 11, 30}}, {1, charms, {210, 45, 2, 0}}};
  for (const auto& [floor, items, weights] : cases) {
    // Called for the weights it sets in `db`, not for the floor. One `db` serves all rows, so the
    // last row, back on floor 1, also shows that nothing is left over from floor 201.
    RandomFloor(db, random, DungeonKind::Normal, floor, items);
    const WeightTable& rare = db.RoomRare;
    EXPECT_EQ((std::array{rare[Rest], rare[Chest], rare[Library], rare[Alchemy]}), weights)
        << floor;
  }
}

TEST(FloorMapTest, TheFixedFloorsAreCorridors) {
  Random random;
  FloorMap rush = RushFloor(random).rooms;
  // The path winds: along 9 to 14, down through the rest at 22, back from 30 to 25, down through
  // 33, then along 41 to the boss at 46. With no second way round, walling up 28 cuts it.
  EXPECT_EQ(CellsOf(rush, Battle),
            (std::set{9, 10, 11, 12, 13, 14, 25, 26, 27, 28, 29, 30, 41, 42, 43, 44, 45}));
  EXPECT_EQ(CellsOf(rush, Rest), (std::set{22, 33}));
  EXPECT_EQ(CellsOf(rush, Boss), std::set{46});
  EXPECT_TRUE(LeadsToBoss(rush, RushStartCell));
  rush[28] = Wall;
  EXPECT_FALSE(LeadsToBoss(rush, RushStartCell));

  const FloorMap tutorial = TutorialFloor().rooms;
  EXPECT_EQ(std::vector(&tutorial[50], &tutorial[55]),
            (std::vector{Battle, Chest, Fusion, Battle, Boss}));
  EXPECT_EQ(CellsOf(tutorial, Wall).size(), MapCells - 5u);
  EXPECT_TRUE(LeadsToBoss(tutorial, TutorialStartCell));
}

}  // namespace
}  // namespace happo
