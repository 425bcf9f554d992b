#include "scenes/start_scene.h"

namespace happo {

StartScene::StartScene(Game& game, Node& root)
    : GameScene(game, root), start_(screens(), services(), {}) {}

}  // namespace happo
