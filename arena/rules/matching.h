// Choosing five opponents among the players ranked nearest.
#pragma once

#include "arena/rules/records.h"
#include "savedata/arena_data.h"

namespace happo {

class Random;

using Opponents = Slots<ClassMatchUserData, ArenaBattleCount>;

// The window of the ranking that opponents come from: this many places, after skipping those.
inline constexpr int NeighbourCount = 40;
constexpr int NeighbourSkip(int NowRanking) {
  return NowRanking > NeighbourCount / 2 ? NowRanking - NeighbourCount / 2 : 0;
}

// Five independent draws among the others. Nothing when there is no other player.
std::optional<Opponents> CreateMachList(std::span<const ClassMatchUserData> neighbours,
                                        std::string_view own_userName, Random& random);

}  // namespace happo
