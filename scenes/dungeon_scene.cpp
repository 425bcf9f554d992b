/*
 * Joins the menu, the battle and the arena run through hooks, so that each can hand over to
 * another without naming it. The battle's layer starts hidden; starting a battle shows it, and the
 * hook back to the menu hides it again.
 */
#include "scenes/dungeon_scene.h"

#include "skills/skill_book.h"

namespace happo {

// The hooks capture `this` while `battle_` and `arena_` are not yet built, so none that reaches
// them may be called before the body runs.
DungeonScene::DungeonScene(Game& game, Node& root)
    : GameScene(game, root),
      tutorial_(services()),
      menu_(screens(), services(), tutorial_, HooksOfTheMenu()),
      S_Battle(screens().Stack().Hide()),
      battle_(S_Battle, services(), tutorial_, AllSkills, HooksOfTheBattle()),
      arena_(menu_.frame(), HooksOfTheArena()) {
  // Waits for the body, when every member that a hook may reach exists.
  menu_.StartMenuController();
}

MenuHooks DungeonScene::HooksOfTheMenu() {
  return {.StartBattleController =
              [this] {
                S_Battle.Show();
                battle_.StartBattleController();
              },
          .StartArena = [this] { arena_.StartArena(); }};
}

BattleHooks DungeonScene::HooksOfTheBattle() {
  return {
      .SwitchMenu =
          [this] {
            S_Battle.Hide();
            menu_.StartMenuController();
          },
      .open_options = [this] { menu_.frame().top_bar().options().Opne(); },
      .ArenaFirstBattleSet = [this] { return arena_.ArenaFirstBattleSet(); },
      .ArenaBattleStartEffect =
          [this](std::function<void()> start) { arena_.ArenaBattleStartEffect(std::move(start)); },
      .ArenaClearSetting = [this](Outcome outcome) { arena_.ArenaClearSetting(outcome); }};
}

void DungeonScene::StoredFieldKeys(Keys& keys) {
  GameScene::StoredFieldKeys(keys);
  tutorial_.TutorialKeys(keys);
}

ArenaRunHooks DungeonScene::HooksOfTheArena() {
  return {.SwitchBattele = [this] { menu_.SwitchBattele(); },
          .BackStart = [this] { menu_.BackStart(); }};
}

}  // namespace happo
