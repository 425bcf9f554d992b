// The list from which a parent of a fusion or an alchemy is picked.
#pragma once

#include "monsters/monster_grid.h"

namespace happo {

class ParentPicker {
 public:
  struct Buttons {
    MonsterGrid::OnIcon pick, info, dna;  // by roster slot
  };

  ParentPicker(Node& screen, const Buttons& buttons);

  // `taken` is the other parent's roster slot, which cannot be picked again.
  void FormulationOpneFrom(const RosterData& roster, int taken);

 private:
  MonsterGrid O_FormulationMonsterFlame;
};

}  // namespace happo
