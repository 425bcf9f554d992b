// What the player chose for the run, where the party stands, and how far the run has come.
#pragma once

#include <string>

#include "savedata/floor_map.h"
#include "savedata/monster.h"

namespace happo {

class Keys;

// The values of FirstDungeonFlag.
enum class RunKind { None = 0, Dungeon = 1, Arena = 100 };

// The values of Dungeon_CanMoveFlag. Blocked: the party must deal with its room first.
enum class MoveState { Blocked = 0, Free = 1, BossBeaten = 99 };

enum class RoomStatus { Open, Done };

// A starter of this number plus a kept slot stands for that slot's monster.
inline constexpr int KeptStarter = 1000;

// The encounters that an event room may hold.
inline constexpr int EncounterCount = 8;

struct RunData {
  DungeonKind Dungeon_Type = DungeonKind::None;
  TimeAttackMode Dungeon_Mode{};
  Operator UseOperatorNumber{};
  Item UseItemNumber{};
  Slots<int, PartySize> UseMonsterID = Slots<int, PartySize>::Filled(EmptyMarker);

  int Dungeon_Floor = 0;
  int Dungeon_Position = 0;
  int Dungeon_Stamina = 0;
  int Dungeon_MAXStamina = 0;
  MoveState Dungeon_CanMoveFlag{};
  bool Dungeon_ResultFlag = false;  // a won battle has left a recruit on offer
  // A battle has begun in the party's room and is not yet decided. It goes on where it was, with
  // the same dice, until it is.
  bool Dungeon_BattleFlag = false;
  std::uint32_t Dungeon_BattleSeed = 0;
  // The commands of each round that the battle has begun, as the battle writes them, so that a kill
  // takes none back.
  std::string Dungeon_BattleCommands;
  // The encounter of the event room that the party stands in, asked and not yet answered; it is
  // asked again after a kill, so that what was drawn is neither lost nor drawn anew.
  int IventNumber = EmptyMarker;
  Element FloorElement{};
  FloorMap Dungeon_Map = FloorMap::Filled(RoomKind::Wall);
  Slots<RoomStatus, MapCells> Dungeon_RoomStatus{};

  int BattleCount = 0;
  int FormulationCount = 0;
  float time = 0;  // seconds, in a timed run

  RunKind FirstDungeonFlag{};    // the run in progress
  bool LoseFlag = false;         // the run is lost, and its result still to be shown
  bool InheritanceFlag = false;  // the run is over, and its monsters still to be kept

  RoomKind CurrentRoom() const { return Dungeon_Map[Dungeon_Position]; }
  bool IsTimedRun() const {
    return Dungeon_Type == DungeonKind::TimeAttack || Dungeon_Type == DungeonKind::Rush;
  }

  bool IsDone(int cell) const { return Dungeon_RoomStatus[cell] == RoomStatus::Done; }
  // Whether the party's room holds a battle or an offer, which would set a blocked party free.
  bool RoomCanBeResolved() const;
  // The party has dealt with its room, and may move on.
  void ResolveRoom();
  // Whether the party stands where a battle can be under way.
  bool CanBeInBattle() const;

  // Lays out a new floor with every room open. It does not move the party.
  void SetFloor(const FloorPlan& plan);

  void ContentsKeys(Keys& keys);
  void FloorKeys(Keys& keys);
  void CounterKeys(Keys& keys);
  void TimerKeys(Keys& keys);
  void EndingKeys(Keys& keys);
  void RunKindKeys(Keys& keys);

  bool operator==(const RunData&) const = default;
};

}  // namespace happo
