/*
 * Registers the four scenes by name, each with a factory that builds it on a root node, then asks
 * for the title.
 */
#include "scenes/game.h"

#include "scenes/awake_scene.h"
#include "scenes/dungeon_scene.h"
#include "scenes/load_scene.h"
#include "scenes/start_scene.h"

namespace happo {

template <class SceneClass>
void Game::AddScene(std::string name) {
  engine_.AddScene(std::move(name),
                   [this](Node& root) { return std::make_unique<SceneClass>(*this, root); });
}

// `userData_` is built from `db_` and `engine_`, so both must stay declared before it.
Game::Game(const Host& host, GameOptions options)
    : engine_(host, options.seed),
      userData_(db_, engine_.store(), engine_.random(), host.clock),
      debug_(options.debug) {
  AddScene<LoadScene>("Load");
  AddScene<AwakeScene>("Awake");
  AddScene<StartScene>("Start");
  AddScene<DungeonScene>("Dungeon");
  engine_.LoadScene("Awake");  // the title is the first scene, so that it shows at once
}

}  // namespace happo
