// Getting about: a step to the next room, the stairs to the next floor, and where a run ends.
#pragma once

#include "catalogue/sprites.h"
#include "savedata/player_state.h"

namespace happo {

// Whether a passage leads from the party's room by `step`, one of NeighbourSteps. RUSH has no
// diagonals, which would cut the corners of its corridor and skip battles.
bool HasPassage(const RunData& run, int step);

// Moves the party for a point of stamina. Returns whether it was exhausted, and paid in HP.
bool StepTo(PlayerState& state, int position);

// Fusion and alchemy rooms serve again and again, done or not.
constexpr bool IsWorkshop(RoomKind kind) {
  return kind == RoomKind::Fusion || kind == RoomKind::Alchemy;
}

// Whether the party's own room has something left to offer.
bool CanActHere(const RunData& run);

// Lays out the next floor, puts the party on its opening chest or temple, and refreshes it.
void ClimbFloor(PlayerState& state, DB& db, Random& random);

// Whether this floor's boss is the last of a timed run.
bool IsGoalFloor(const RunData& run);

MiniMapCell CellOnMiniMap(const PlayerState& state, int cell);

}  // namespace happo
