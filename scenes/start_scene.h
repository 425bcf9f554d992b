// The scene "Start": the base between runs.
#pragma once

#include "arena/arena_controller.h"
#include "base/start_controller.h"
#include "scenes/game_scene.h"

namespace happo {

class StartScene : public GameScene {
 public:
  StartScene(Game& game, Node& root);

  void StoredFieldKeys(Keys& keys) override;

 private:
  StartController start_;
  ArenaController arena_;
};

}  // namespace happo
