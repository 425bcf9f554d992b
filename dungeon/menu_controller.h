// The map side of the dungeon scene. It holds the screens of a run, decides which of them comes
// after each battle, and hands the next battle over.
#pragma once

#include "dungeon/battle_result.h"
#include "dungeon/explorer.h"
#include "dungeon/floor_info_panel.h"
#include "dungeon/item_screen.h"
#include "dungeon/item_use.h"
#include "dungeon/map_screen.h"
#include "dungeon/party_screen.h"
#include "dungeon/run_end.h"
#include "monsters/monster_menu.h"

namespace happo {

struct MenuHooks {
  std::function<void()> StartBattleController;
  // In an arena run, its menu takes the place of all that StartMenuController would do.
  std::function<void()> StartArena;
};

class MenuController {
 public:
  MenuController(Node& parent, const Services& services, TutorialController& tutorial,
                 MenuHooks hooks);

  // When the scene starts, and whenever a battle hands back.
  void StartMenuController();
  void SwitchBattele();
  void BackStart() { end_.BackStart(); }

  DungeonFrame& frame() { return frame_; }

 private:
  MonsterMenu::Screens MonsterScreens();
  MonsterMenuHooks MonsterHooks();
  MapScreen::Taps MapTaps();
  void Redraw();

  void ResumeRun();
  void EndRun(ClearType ending);
  void ResumeTutorial();
  void StartBattle();
  void AfterRecruiting();
  void FloorUp();

  Services services_;
  UserData& userData_;
  TutorialController& tutorial_;
  MenuHooks hooks_;

  DungeonFrame frame_;
  MonsterMenu monsters_;
  MapScreen map_;
  FloorInfoPanel floor_info_;
  ItemUse item_use_;
  ItemScreen items_;
  PartyScreen party_;
  Explorer explorer_;
  BattleResult recruits_;
  RunEnd end_;
};

}  // namespace happo
