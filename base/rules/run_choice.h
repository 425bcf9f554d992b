// The rules of choosing a run: who may join the party, and what must be settled before it leaves.
#pragma once

#include <optional>

#include "catalogue/codes.h"

namespace happo {

class UserData;
struct PlayerState;
struct ProgressData;
struct RunData;

enum class SetUpStep { Dungeon, Operator, Item, Monsters };
inline constexpr int SetUpStepCount = 4;

// The NORMAL floor that opens EXTRA.
inline constexpr int FloorForExtra = 100;
bool IsExtraOpen(const ProgressData& progress);

// How many kept monsters may go into a dungeon, and whether one more may join this party.
int KeptLimit(DungeonKind kind);
bool TakesAnotherKept(const RunData& run);

// A starter is a catalogue kind, or KeptStarter plus a kept slot. It takes the first empty place.
// Gives how many places were filled before it, or nothing when the party is full.
std::optional<int> SortireSet(RunData& run, int starter);
int KindOfStarter(const PlayerState& state, int starter);

// The first step of `choice` that is missing or locked. A kept slot that holds no monster is
// missing.
std::optional<SetUpStep> FirstUnsettledStep(const PlayerState& state, const RunData& choice);

// Makes `choice` the run's contents, saves them and sets the new run up. Until then the choice is
// the screen's, and a kill forgets it.
void BeginChosenRun(UserData& userData, const RunData& choice);

}  // namespace happo
