// One place of the ranking: a step of the podium for the best three, a row for the others.
#pragma once

#include "arena/rules/records.h"

namespace happo {

class Node;

inline constexpr int PodiumPlaces = 3;

// Both are named "Place1" and so on, and hold "Place", "Icon", "Name", "Rate" and, for the player's
// own, "You".
Node& AddPodiumStep(Node& podium, int place, const ClassRate& player, bool MyRankFlag);
Node& AddRankingRow(Node& list, int place, const ClassRate& player, bool MyRankFlag);

}  // namespace happo
