// What the arena service answers of a rate run, which it alone counts. Plain values for the client
// to read and the run to keep.
#pragma once

#include <cstdint>
#include <string>

#include "savedata/arena_data.h"
#include "savedata/arena_texts.h"

namespace happo {

// A run as the service began it. Its battles are rated from the service's rating.
struct RunStart {
  std::string run;
  int Rate = 0;
};

// A battle as the service dealt it when it began: its dice, and whom it is against.
struct BattleDeal {
  std::uint32_t seed = 0;
  ClassMatchUserData opponent;
};

// How the service counted a run: every battle that began, whether or not its end was seen.
struct RunSummary {
  int Rate = 0;
  int RateChange = 0;
  Slots<ArenaOutcome, ArenaBattleCount> outcomes{};
  int reward = 0;
};

}  // namespace happo
