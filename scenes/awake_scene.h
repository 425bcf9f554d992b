// The title, entered once in a process.
#pragma once

#include <optional>

#include "frame/awake_controller.h"
#include "savedata/user_data.h"
#include "scenes/game_scene.h"

namespace happo {

class AwakeScene : public GameScene {
 public:
  AwakeScene(Game& game, Node& root) : GameScene(game, root) {
    services().userData.AwakeSet();
    controller_.emplace(screens(), services());
  }

 private:
  std::optional<AwakeController> controller_;
};

}  // namespace happo
