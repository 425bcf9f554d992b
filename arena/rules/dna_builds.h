// Whether the game can breed a monster whose arena stats are the ones a deck claims. In the arena
// a stat follows from the kind and the DNA alone, so the question is whether one set of DNA in the
// active places gives all five stats together.
#pragma once

#include "savedata/monster.h"

namespace happo {

// Whether some DNA in the ActiveDNAPlaces gives exactly these arena stats to a monster of the kind.
bool IsArenaBuild(int kind, const StatValues& stats);

}  // namespace happo
