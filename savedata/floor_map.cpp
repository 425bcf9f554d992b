/*
 * Builds floor maps, by weighted draws or from fixed sketches, and searches them for a path to the
 * boss. RandomFloor lays its rooms in layers, the later ones overwriting the earlier: lottery,
 * start, walls, camps, border, boss. LeadsToBoss can then walk a finished map from a room inside
 * the border.
 */
#include "savedata/floor_map.h"

#include <string_view>
#include <vector>

#include "platform/rules/random.h"

namespace happo {
namespace {

using enum RoomKind;

constexpr Slots<int, 4> Corners{9, 14, 49, 54};
constexpr std::array WalledRows{2, 4, 6};
constexpr int ArtifactWeight = 5;

struct DepthChange {
  int from_floor, rest, chest, library, alchemy;
};

// Each row adds to the ones above it.
// clang-format off
constexpr DepthChange DepthChanges[] = {
// floor  rest chest library alchemy
  {   30,    0,    0,      0,     30 },
  {   51,  -20,   -5,      3,      0 },
  {  101,  -20,   -5,      2,      0 },
  {  151,  -10,    0,      2,      0 },
  {  201,  -10,    0,      2,      0 },
};

// From cell 9 the way leads through the rests at 22 and 33 to the boss at 46. FromSketch adds no
// border, so a sketch must draw its own.
constexpr std::string_view RushSketch =
    "########"
    "#xxxxxx#"
    "######r#"
    "#xxxxxx#"
    "#r######"
    "#xxxxxB#"
    "########"
    "########";

constexpr std::string_view TutorialSketch =
    "########"
    "########"
    "########"
    "########"
    "########"
    "########"
    "##xcfxB#"
    "########";
// clang-format on

// The letters of a sketch, in the order of RoomKind.
constexpr std::string_view Legend = "xrcsfB#";

FloorMap FromSketch(std::string_view sketch) {
  FloorMap rooms;
  for (int cell = 0; cell < MapCells; ++cell) {
    // A letter's place in Legend is its RoomKind value, so a sketch may use only letters found
    // there.
    rooms[cell] = static_cast<RoomKind>(Legend.find(sketch[cell]));
  }
  return rooms;
}

void ShapeWeights(WeightTable& weights, int floor, const ItemCounts& items) {
  for (const DepthChange& change : DepthChanges) {
    // The break needs the rows in rising order of floor. Floor 101 sums three of them: rest -40,
    // chest -10, library +5, alchemy +30.
    if (floor < change.from_floor) break;
    weights[Rest] += change.rest;
    weights[Chest] += change.chest;
    weights[Library] += change.library;
    weights[Alchemy] += change.alchemy;
  }
  for (Item item : {Item::WorldTreeSoil, Item::Amethyst}) {
    // Holding one or many of an item adds the same 5.
    if (items[item] > 0) weights[Rest] += ArtifactWeight;
  }
  for (Item item : {Item::BombFruit, Item::LuckySymbol}) {
    if (items[item] > 0) weights[Chest] += ArtifactWeight;
  }
}

// Three cells of a row of six, so there is always a way past.
void RaiseWalls(FloorMap& rooms, Random& random) {
  for (int row : WalledRows) {
    // Row 2 draws a centre from 17 to 22; at either end, one of the three cells falls on the
    // border.
    const int centre = random.Range(row * MapSide + 1, (row + 1) * MapSide - 1);
    rooms[centre - 1] = rooms[centre] = rooms[centre + 1] = Wall;
  }
}

Element DrawElement(Random& random) { return Element{random.Range(0, ElementCount)}; }

}  // namespace

FloorPlan RandomFloor(DB& db, Random& random, DungeonKind kind, int floor,
                      const ItemCounts& items) {
  const Element element = DrawElement(random);
  db.Dic_RoomRare();
  ShapeWeights(db.RoomRare, floor, items);

  FloorMap rooms;
  for (RoomKind& room : rooms) room = db.RoomLottery(random);
  rooms[StartCell] = Battle;
  RaiseWalls(rooms, random);
  if (IsRestFloor(kind, floor)) {
    rooms.fill(Empty);
    for (int cell : Corners) rooms[cell] = Rest;
  }
  WallBorder(rooms);
  // Placed last so that no wall or camp covers it: row 6 is walled and holds two of the corners.
  // On a rest floor it replaces one of the four camps.
  rooms[Corners[random.Range(0, Corners.size())]] = Boss;
  return {element, rooms};
}

FloorPlan RushFloor(Random& random) { return {DrawElement(random), FromSketch(RushSketch)}; }

FloorPlan TutorialFloor() { return {Element::Earth, FromSketch(TutorialSketch)}; }

void WallBorder(FloorMap& rooms) {
  for (int cell = 0; cell < MapCells; ++cell) {
    if (IsBorder(cell)) rooms[cell] = Wall;
  }
}

bool LeadsToBoss(const FloorMap& rooms, int start) {
  Slots<bool, MapCells> seen{};
  for (std::vector<int> pending{start}; !pending.empty();) {
    const int cell = pending.back();
    pending.pop_back();
    // The border test also keeps the steps on the map: the neighbours of inner cells run from 9 -
    // 9 = 0 to 54 + 9 = 63. `start` itself must be a cell of the map.
    if (seen[cell] || IsBorder(cell) || rooms[cell] == Wall) continue;
    if (rooms[cell] == Boss) return true;
    seen[cell] = true;
    for (int step : NeighbourSteps) pending.push_back(cell + step);
  }
  return false;
}

}  // namespace happo
