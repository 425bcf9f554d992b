// The whole game, ready for a host to feed with input and time.
#pragma once

#include "catalogue/db.h"
#include "platform/engine.h"
#include "savedata/user_data.h"

namespace happo {

struct GameOptions {
  std::uint32_t seed = 0;
  bool debug = false;  // adds the debug panel
};

class Game {
 public:
  // The first frame loads the first scene.
  Game(const Host& host, GameOptions options);

  Engine& engine() { return engine_; }
  DB& db() { return db_; }
  UserData& userData() { return userData_; }
  bool debug() const { return debug_; }

 private:
  template <class SceneClass>
  void AddScene(std::string name);

  Engine engine_;
  DB db_;
  UserData userData_;
  bool debug_;
};

}  // namespace happo
