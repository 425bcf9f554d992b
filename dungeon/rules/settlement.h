// The end of a run: its score, the records and missions it earns, its pay, and what may be kept.
#pragma once

#include <optional>

#include "savedata/player_state.h"

namespace happo {

enum class ClearType {
  Defeat = 0,  // beaten, or given up
  TimeAttackCleared = 1,
  TooFewMonsters = 4,
  RushCleared = 5,
};

struct ScoreLine {
  int count = 0;
  int score = 0;
};

// What a run came to, for the result screen to show.
struct Settlement {
  ClearType ending{};
  ScoreLine floors, battles, artifacts, fusions;
  int multiplier = 1;
  int total = 0;
  int dia = 0;
  std::optional<float> clear_time;
  bool floor_record = false, score_record = false, time_record = false;
};

// Pays the run out, and leaves its flags so that no restart can pay it again.
Settlement Settle(PlayerState& state, ClearType ending);

// The run can no longer be resumed.
void DungeonClose(RunData& run);

// Only NORMAL and SURVIVAL can come back to their inheritance after a restart.
void GiveUpRun(RunData& run);

// How many more monsters the run may leave.
int KeepAllowance(const PlayerState& state);

}  // namespace happo
