/*
 * Holds the rules of a run's progress: when a room still has something to settle, when a battle
 * can be under way, and what changes as a room is dealt with or a floor is laid out. The run's
 * fields are also split here into families of keys, with the range for each stored value. One
 * family method serves both loading and saving, depending on the Keys it is given. The methods
 * change memory alone, so the caller saves the family afterwards.
 */
#include "savedata/run_data.h"

#include <climits>

#include "savedata/kept_data.h"
#include "savedata/keys.h"

namespace happo {
namespace {

template <auto Value>
constexpr bool Is(int number) {
  return number == Code(Value);
}

// What rounds of commands are written in; the battle reads them.
bool IsCommandsText(std::string_view text) {
  // An empty text passes, and so does one whose signs stand in a senseless order: the characters
  // alone are tested.
  return text.find_first_not_of("TH:0123456789,;") == std::string_view::npos;
}

// 1000 stands for kept slot 0, and 1000 + KeptSlots is the first number refused.
constexpr bool IsKeptStarter(int id) { return id >= KeptStarter && id < KeptStarter + KeptSlots; }

constexpr Allowed AnyDungeon{.max = Code(DungeonKind::Extra), .also = Is<DungeonKind::Arena>};
// 2 to 99 lie above max and fail the extra test, while 100 passes it.
constexpr Allowed AnyRunKind{.max = Code(RunKind::Dungeon), .also = Is<RunKind::Arena>};
constexpr Allowed AnyMoveState{.max = Code(MoveState::Free), .also = Is<MoveState::BossBeaten>};
constexpr Allowed AnyStarter{
    .max = CatalogueMonsterCount - 1, .fallback = EmptyMarker, .also = IsKeptStarter};
constexpr Allowed AnyRoom{.max = Code(RoomKind::Alchemy), .fallback = Code(RoomKind::Empty)};
constexpr Allowed AnyFloor = allowed::Count(9999);          // enemy levels still fit an int here
constexpr Allowed AnySeed{.min = INT_MIN, .max = INT_MAX};  // an unsigned seed's bits
constexpr Allowed AnyEncounter{.max = EncounterCount - 1, .fallback = EmptyMarker};
constexpr Allowed AnyStamina = allowed::Around(allowed::Tally.max);  // events lower it without end

}  // namespace

// MendRun frees a blocked party when this is false. The boss room counts whatever its status.
bool RunData::RoomCanBeResolved() const {
  switch (CurrentRoom()) {
    case RoomKind::Boss:
      return true;
    case RoomKind::Battle:
    case RoomKind::Chest:
    case RoomKind::Temple:
    case RoomKind::Library:
      return !IsDone(Dungeon_Position);
    default:
      return false;
  }
}

// A recruit on offer means that the battle is already won, so it must not be fought again.
bool RunData::CanBeInBattle() const {
  const RoomKind room = CurrentRoom();
  return (room == RoomKind::Battle || room == RoomKind::Boss) && !IsDone(Dungeon_Position) &&
         Dungeon_CanMoveFlag != MoveState::BossBeaten && !Dungeon_ResultFlag;
}

void RunData::ResolveRoom() {
  Dungeon_CanMoveFlag = MoveState::Free;
  Dungeon_RoomStatus[Dungeon_Position] = RoomStatus::Done;
}

// Statuses and the encounter belong to the old map's cells, so they are reset with it. The move
// flag is left to the caller, as the position is.
void RunData::SetFloor(const FloorPlan& plan) {
  FloorElement = plan.element;
  Dungeon_Map = plan.rooms;
  Dungeon_RoomStatus.fill(RoomStatus::Open);
  IventNumber = EmptyMarker;
}

void RunData::ContentsKeys(Keys& keys) {
  keys.Number("Dungeon_Type", Dungeon_Type, AnyDungeon);
  keys.Number("Dungeon_Mode", Dungeon_Mode, allowed::Below(TimeAttackModeCount));
  keys.Number("UseOperatorNumber", UseOperatorNumber, allowed::Below(OperatorCount));
  keys.Number("UseItemNumber", UseItemNumber, allowed::Below(DB::DataArtifactCount));
  keys.Numbers("UseMonsterID", UseMonsterID, AnyStarter);
}

void RunData::FloorKeys(Keys& keys) {
  keys.Number("Dungeon_Floor", Dungeon_Floor, AnyFloor);
  // CurrentRoom indexes the map with this unchecked, and Slots aborts on a cell outside it.
  keys.Number("Dungeon_Position", Dungeon_Position, allowed::Below(MapCells));
  keys.Number("Dungeon_CanMoveFlag", Dungeon_CanMoveFlag, AnyMoveState);
  keys.Number("Dungeon_Stamina", Dungeon_Stamina, AnyStamina);
  keys.Number("Dungeon_MAXStamina", Dungeon_MAXStamina, AnyStamina);
  keys.Number("Dungeon_ResultFlag", Dungeon_ResultFlag, allowed::Flag);
  keys.Number("Dungeon_BattleFlag", Dungeon_BattleFlag, allowed::Flag);
  keys.Number("Dungeon_BattleSeed", Dungeon_BattleSeed, AnySeed);
  keys.Text("Dungeon_BattleCommands", Dungeon_BattleCommands, IsCommandsText);
  keys.Number("IventNumber", IventNumber, AnyEncounter);
  keys.Number("FloorElement", FloorElement, allowed::Below(ElementCount));
  keys.Numbers("Dungeon_Map", Dungeon_Map, AnyRoom);
  keys.Numbers("Dungeon_RoomStatus", Dungeon_RoomStatus, allowed::UpTo(RoomStatus::Done));
}

void RunData::CounterKeys(Keys& keys) {
  keys.Number("BattleCount", BattleCount, allowed::Tally);
  keys.Number("FormulationCount", FormulationCount, allowed::Tally);
}

void RunData::TimerKeys(Keys& keys) { keys.Seconds("time", time); }

void RunData::EndingKeys(Keys& keys) {
  keys.Number("LoseFlag", LoseFlag, allowed::Flag);
  keys.Number("InheritanceFlag", InheritanceFlag, allowed::Flag);
}

// A family of its own, because StoredRunCanGoOn reads it first to choose between the arena's check
// and the dungeon's.
void RunData::RunKindKeys(Keys& keys) {
  keys.Number("FirstDungeonFlag", FirstDungeonFlag, AnyRunKind);
}

}  // namespace happo
