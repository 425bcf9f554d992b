// The base's first screen: the goddess, the way to the dungeon, and a tile for everything else.
#pragma once

#include "base/base_frame.h"
#include "base/goddess.h"
#include "frame/ad_panel.h"

namespace happo {

class TutorialController;

struct HomeHooks {
  std::function<void()> dungeon, arena, summons, shop, book, missions, records, surveys;
};

class Home {
 public:
  Home(BaseFrame& frame, TutorialController& tutorial, GoddessTalk& talk, HomeHooks hooks);

  void Opne();
  // Brings the locks, the mission badge and the advertisement's cool-down up to date.
  void Refresh();
  void Greet() { goddess_.GoddesTouch(GoddessTalk::AnyLine); }

 private:
  void AddTiles(const HomeHooks& hooks);
  Node& AddTileAfterTutorial(Node& grid, std::string name, std::string_view icon,
                             std::string_view text, std::string_view word,
                             std::function<void()> open);
  bool IsArenaOpen() const;

  BaseFrame& frame_;
  TutorialController& tutorial_;
  Node& screen_;
  Goddess goddess_;
  AdPanel advertisement_;
  std::vector<Node*> tutorial_locks_;
  Node *ArenaLockButton, *O_MissionAtention;
};

}  // namespace happo
