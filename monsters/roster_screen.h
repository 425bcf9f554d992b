// The list of the run's monsters.
#pragma once

#include "monsters/monster_grid.h"

namespace happo {

class RosterScreen {
 public:
  RosterScreen(Node& screen, const MonsterGrid::OnIcon& on_monster);

  void Show(const RosterData& roster);

 private:
  Label& T_MonsterCount;
  MonsterGrid O_MonsterFlame;
};

}  // namespace happo
