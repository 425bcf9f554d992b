// The party on its way through a floor: a tap on a room, the step, and what the room then does.
#pragma once

#include "dungeon/chest_room.h"
#include "dungeon/dungeon_ivent.h"
#include "dungeon/library_room.h"
#include "dungeon/temple_room.h"

namespace happo {

class MonsterMenu;
class PartyScreen;

class Explorer {
 public:
  Explorer(DungeonFrame& frame, TutorialController& tutorial, MonsterMenu& monsters,
           PartyScreen& party);

  // `step` is that of the room button: 0 for the party's own. Returns whether the party moved.
  bool RoomButton(int step);
  // Asks again what the party's room asked when the game was closed.
  void ResumeRoom() { dungeonIvent.ResumeIvent(); }

 private:
  void OpneOwnRoom();
  void RefuseMove();
  void MoveMap(int position);
  void EnterRoom();
  void EnterFreshRoom();
  void RestStart();
  void MonsterSummon();

  DungeonFrame& frame_;
  const Services& services_;
  UserData& userData_;
  TutorialController& tutorial_;
  MonsterMenu& monsters_;
  PartyScreen& party_;
  ChestRoom chest_;
  TempleRoom temple_;
  LibraryRoom library_;
  DungeonIvent dungeonIvent;
};

}  // namespace happo
