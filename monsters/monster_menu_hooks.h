// What the monster screens of a run need from the dungeon's controller.
#pragma once

#include <functional>

#include "catalogue/items.h"
#include "catalogue/messages.h"

namespace happo {

// The screens of the map side. The detail view is a pop-up over any of them.
enum class DungeonScreen {
  Map = 0,
  Roster = 1,
  Fusion = 5,  // alchemy, in an alchemy room
  Items = 6,
  Party = 7,
  BattleResult = 8,
  Chest = 9,
  ParentChoice = 10,
  RunResult = 11,
  Inheritance = 12,
  Temple = 13,
  Library = 14,
  Arena = 16,  // the menu of an arena run, in place of the map
};

struct MonsterMenuHooks {
  std::function<void(DungeonScreen)> CallScreen;
  // Where the top bar's back button leads from a screen.
  std::function<void(DungeonScreen, std::function<void()>)> SetBack;
  std::function<DungeonScreen()> Checking_Screen;
  std::function<bool()> Checking_EnemyFlag;  // a recruit offer is open
  std::function<void(Message)> MassagePopUp;
  // The potion and the level seed, for the monster in the detail view.
  std::function<void()> HealingCheck, LevelUpCheck;
  std::function<bool(Item)> IsBarred;
  std::function<void()> ShakeFrame;
  // After a discard, a fusion or an alchemy. The last also marks the room done.
  std::function<void()> RosterChanged;
};

}  // namespace happo
