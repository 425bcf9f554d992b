/*
 * Moves the party between rooms and floors. A step costs stamina, or HP once that runs out, and
 * marks the room left behind as done; a climb builds a new map, prepares its first room and then
 * restores the party.
 */
#include "dungeon/rules/travel.h"

#include "dungeon/rules/rooms.h"
#include "dungeon/rules/vitals.h"

namespace happo {
namespace {

constexpr int AdventurersLevelsPerFloor = 5;

}  // namespace

bool HasPassage(const RunData& run, int step) {
  const bool straight = std::abs(step) == 1 || std::abs(step) == MapSide;
  if (run.Dungeon_Type == DungeonKind::Rush && !straight) return false;
  // There is no bounds check, so position plus step must be a cell of the map.
  return run.Dungeon_Map[run.Dungeon_Position + step] != RoomKind::Wall;
}

bool StepTo(PlayerState& state, int position) {
  state.Dungeon_Stamina = std::max(state.Dungeon_Stamina - 1, 0);
  // Tested after the payment: the step that uses the last point already hurts.
  const bool exhausted = state.Dungeon_Stamina == 0;
  if (exhausted) HurtEveryone(state);

  // Must precede the move, or the room just entered would be marked done instead.
  state.Dungeon_RoomStatus[state.Dungeon_Position] = RoomStatus::Done;
  state.Dungeon_Position = position;
  if (state.Holds(Item::Amber)) {
    // Comes after the harm of exhaustion, so it can make up for part of it.
    for (int slot : LiveSlots(state)) Heal(state, slot, state.UM_POW[slot] / 10);
  }
  return exhausted;
}

bool CanActHere(const RunData& run) {
  return IsWorkshop(run.CurrentRoom()) || run.RoomCanBeResolved();
}

void ClimbFloor(PlayerState& state, DB& db, Random& random) {
  const int floor = ++state.Dungeon_Floor;
  state.InstantDungeonMap(db, random);
  state.Dungeon_CanMoveFlag = MoveState::Blocked;
  state.Dungeon_Stamina = state.Dungeon_MAXStamina;

  const bool temple = IsRestFloor(state.Dungeon_Type, floor);
  // Overwrites the start cell, so the map has to be laid out before this.
  state.Dungeon_Map[StartCell] = temple ? RoomKind::Temple : RoomKind::Chest;
  if (temple) SetEXTRAItem(state, db, random);
  // Chest offers are drawn on temple floors as well.
  SetChestItem(state, db, random);

  for (int slot : LiveSlots(state)) {
    if (state.UseOperatorNumber == Operator::Adventure) {
      // Levels come before the healing, which then uses the raised POW and maximum HP.
      AddLevels(state, slot, AdventurersLevelsPerFloor);
    }
    Heal(state, slot, RestHealing(state, slot));
  }
  db.Dic_MonsterRare();
}

bool IsGoalFloor(const RunData& run) {
  // In RUSH any floor is the goal.
  if (run.Dungeon_Type == DungeonKind::Rush) return true;
  return run.Dungeon_Type == DungeonKind::TimeAttack &&
         run.Dungeon_Floor == GoalFloor(run.Dungeon_Mode);
}

MiniMapCell CellOnMiniMap(const PlayerState& state, int cell) {
  const RoomKind room = state.Dungeon_Map[cell];
  // The party's marker wins over whatever the room itself would show.
  if (cell == state.Dungeon_Position) return MiniMapCell::Party;
  if (room == RoomKind::Wall) return MiniMapCell::Wall;
  if (room == RoomKind::Boss && state.Holds(Item::DungeonMap)) return MiniMapCell::Boss;
  return state.IsDone(cell) ? MiniMapCell::Done : MiniMapCell::Unvisited;
}

}  // namespace happo
