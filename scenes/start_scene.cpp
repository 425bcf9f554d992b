/*
 * Joins the base and the arena, each of which opens the other through a callback; `arena_` is
 * built from `start_`, which must come first.
 */
#include "scenes/start_scene.h"

namespace happo {

StartScene::StartScene(Game& game, Node& root)
    : GameScene(game, root),
      start_(screens(), services(), {.open_arena = [this] { arena_.StartArenaController(); }}),
      arena_(start_.frame(), start_.monster_info(), [this] { start_.OpneHome(); }) {}

void StartScene::StoredFieldKeys(Keys& keys) {
  GameScene::StoredFieldKeys(keys);
  start_.tutorial().TutorialKeys(keys);
}

}  // namespace happo
