// The scene "Dungeon": the map, or the arena's menu, and the battle, which take turns over one
// backdrop.
#pragma once

#include "arena/run/arena_run.h"
#include "battle/battle_controller.h"
#include "dungeon/menu_controller.h"
#include "frame/tutorial_controller.h"
#include "scenes/game_scene.h"

namespace happo {

class DungeonScene : public GameScene {
 public:
  DungeonScene(Game& game, Node& root);

  void StoredFieldKeys(Keys& keys) override;

 private:
  MenuHooks HooksOfTheMenu();
  BattleHooks HooksOfTheBattle();
  ArenaRunHooks HooksOfTheArena();

  TutorialController tutorial_;
  MenuController menu_;
  Node& S_Battle;
  BattleController battle_;
  ArenaRun arena_;
};

}  // namespace happo
