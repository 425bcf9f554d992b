// The floors of the dungeon: eight rooms by eight, numbered row by row from the top left.
#pragma once

#include <array>

#include "savedata/item_data.h"

namespace happo {

class Random;

inline constexpr int MapSide = 8;
inline constexpr int MapCells = MapSide * MapSide;

inline constexpr int StartCell = 27;
inline constexpr int RushStartCell = 9;
inline constexpr int TutorialStartCell = 50;

// The steps from a cell to the eight around it, row by row.
inline constexpr std::array NeighbourSteps{-MapSide - 1, -MapSide, -MapSide + 1, -1, 1,
                                           MapSide - 1,  MapSide,  MapSide + 1};

using FloorMap = Slots<RoomKind, MapCells>;

struct FloorPlan {
  Element element;
  FloorMap rooms;
};

constexpr bool IsBorder(int cell) {
  const int row = cell / MapSide, column = cell % MapSide;
  return row == 0 || row == MapSide - 1 || column == 0 || column == MapSide - 1;
}

// Every fifth floor of EXTRA has only camps and its boss, and opens with a temple.
constexpr bool IsRestFloor(DungeonKind kind, int floor) {
  return kind == DungeonKind::Extra && floor % 5 == 0;
}

// Reshapes db.RoomRare for the depth and the artifacts held, and draws the rooms from it.
FloorPlan RandomFloor(DB& db, Random& random, DungeonKind kind, int floor, const ItemCounts& items);

// One winding corridor; only its element is drawn.
FloorPlan RushFloor(Random& random);

FloorPlan TutorialFloor();

// With wall all along the border, every room has its eight neighbours on the map.
void WallBorder(FloorMap& rooms);

// Whether a party in the room `start` can walk to a boss.
bool LeadsToBoss(const FloorMap& rooms, int start);

}  // namespace happo
