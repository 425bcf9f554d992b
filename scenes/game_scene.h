// What every scene of the game starts with: three layers, sound, and the options.
#pragma once

#include <optional>

#include "frame/debug_tool.h"
#include "frame/services.h"
#include "frame/setting.h"
#include "frame/sound.h"
#include "platform/engine.h"

namespace happo {

class Game;
class Keys;

class GameScene : public Scene {
 public:
  // Describes the stored fields that the scene holds outside the player's state, through the same
  // keys that save them.
  virtual void StoredFieldKeys(Keys& keys) { setting_.SettingKeys(keys); }

 protected:
  GameScene(Game& game, Node& root);

  Node& screens() const { return screens_; }
  const Services& services() const { return services_; }

 private:
  Node& screens_;
  SE se_;
  BGM bgm_;
  Setting setting_;
  Services services_;
  std::optional<DebugTool> debug_tool_;
};

}  // namespace happo
