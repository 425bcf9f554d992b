// The first scene, until the title takes its place: the options alone.
#pragma once

#include "frame/furniture.h"
#include "frame/top_bar.h"
#include "scenes/game_scene.h"

namespace happo {

class OptionsScene : public GameScene {
 public:
  OptionsScene(Game& game, Node& root)
      : GameScene(game, root), bar_(AddScreen(screens(), "Home"), services()) {
    bar_.SetTitle("八方迷宮");
    bar_.ShowDia(0);
    bar_.options().Opne();
  }

 private:
  TopBar bar_;
};

}  // namespace happo
