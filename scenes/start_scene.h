// The scene "Start": the base between runs.
#pragma once

#include "base/start_controller.h"
#include "scenes/game_scene.h"

namespace happo {

class StartScene : public GameScene {
 public:
  StartScene(Game& game, Node& root);

 private:
  StartController start_;
};

}  // namespace happo
