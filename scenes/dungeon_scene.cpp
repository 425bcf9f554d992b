#include "scenes/dungeon_scene.h"

#include "skills/skill_book.h"

namespace happo {

DungeonScene::DungeonScene(Game& game, Node& root)
    : GameScene(game, root),
      tutorial_(services()),
      menu_(screens(), services(), tutorial_, HooksOfTheMenu()),
      S_Battle(screens().Stack().Hide()),
      battle_(S_Battle, services(), tutorial_, AllSkills, HooksOfTheBattle()) {
  menu_.StartMenuController();
}

MenuHooks DungeonScene::HooksOfTheMenu() {
  return {.StartBattleController =
              [this](const SupportEffects& enemy_crystal) {
                S_Battle.Show();
                battle_.StartBattleController(enemy_crystal);
              },
          .StartArena = [this] { menu_.BackStart(); }};
}

BattleHooks DungeonScene::HooksOfTheBattle() {
  return {.SwitchMenu =
              [this] {
                S_Battle.Hide();
                menu_.StartMenuController();
              },
          .open_options = [this] { menu_.frame().top_bar().options().Opne(); }};
}

}  // namespace happo
