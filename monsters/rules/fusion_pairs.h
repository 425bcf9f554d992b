// The fifty pairs of parents whose child is a kind that only fusion makes.
#pragma once

namespace happo {

// The child of the kinds FM_0 and FM_1, in either order, if they are such a pair; otherwise `id`.
int FormulationOnlryMonsterCheck(int FM_0, int FM_1, int id);

}  // namespace happo
