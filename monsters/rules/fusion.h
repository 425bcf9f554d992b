// What two parents pass on to their child.
#pragma once

#include "savedata/item_data.h"
#include "savedata/monster.h"

namespace happo {

inline constexpr int ParentCount = 2;
using Parents = Slots<Monster, ParentCount>;

// A locked parent passes on its own kind, and one inherited skill of the player's choice.
struct FusionLock {
  static constexpr int NoSkill = 0;  // place 0 is the kind's own skill, which comes with the kind

  int Formulation_LockNumber = EmptyMarker;   // which parent
  int Formulation_LockSkillNumber = NoSkill;  // which of its skill places

  bool engaged() const { return Formulation_LockNumber != EmptyMarker; }
};

// The child, without its stats and HP. It draws the kind, then the skills, then the DNA, from the
// catalogue's scratch pools.
Monster Fuse(const Parents& parents, FusionLock lock, const ItemData& items, Operator who, DB& db,
             Random& random);

}  // namespace happo
