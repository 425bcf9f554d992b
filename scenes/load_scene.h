// A scene that fills a bar and leads to the title. The game boots into the title itself, so that
// it shows at once, and nothing leads here.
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
