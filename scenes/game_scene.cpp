/*
 * Builds what the scenes share, in the order of the members: the settings need the sounds, and the
 * services need both. The layers are taken from `root` as screens, pop-ups and front, in that
 * order.
 */
#include "scenes/game_scene.h"

#include "arena/client.h"
#include "scenes/game.h"

namespace happo {

GameScene::GameScene(Game& game, Node& root)
    : screens_(root.Stack()),
      se_(game.engine().host().audio, root.scheduler()),
      bgm_(game.engine().host().audio, game.engine().scene_name()),
      setting_(game.engine().store(), se_, bgm_),
      services_{.engine = game.engine(),
                .store = game.engine().store(),
                .random = game.engine().random(),
                .db = game.db(),
                .userData = game.userData(),
                .se = se_,
                .bgm = bgm_,
                .setting = setting_,
                .pop_ups = root.Stack(),
                .front = root.Stack()} {
  game.engine().OnAnyTap([this] { se_.CallTapSound(); });
  const std::string& name = game.engine().scene_name();
  // Needs the debug option and one of these two scenes; the callback logs the arena client out.
  if (game.debug() && (name == "Start" || name == "Dungeon")) {
    debug_tool_.emplace(services_, [&game] { ArenaClient(game.engine()).LogOut(); });
  }
}

}  // namespace happo
