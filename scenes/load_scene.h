// The first scene, which leads to the title.
#pragma once

#include "frame/load_controller.h"
#include "scenes/game_scene.h"

namespace happo {

class LoadScene : public GameScene {
 public:
  LoadScene(Game& game, Node& root) : GameScene(game, root), controller_(screens(), services()) {}

 private:
  LoadController controller_;
};

}  // namespace happo
