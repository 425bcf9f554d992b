// A rate run in the save, from its fee to its reward. Each step is saved whole or not at all.
#pragma once

#include <span>

#include "arena/rules/matching.h"
#include "arena/rules/run_answers.h"
#include "battle/rules/setup.h"

namespace happo {

class UserData;
struct PlayerState;

inline constexpr int EntryFee = 500;
inline constexpr int DiaPerWin = 150;

// The player as others meet them: the profile and the set deck, which becomes the working deck.
ClassMatchUserData OwnMatchData(PlayerState& state);

// One of the five drawn opponents. A run whose opponents cannot be read is never resumed.
ClassMatchUserData GetMachList(const ArenaData& arena, int Num);

// Whether every place of the set deck holds a kept monster. A slot that holds none cannot fight.
bool IsSetDeckWhole(const PlayerState& state);

// Takes the fee and begins the run that the service has begun, at the service's rating. Does
// neither, and returns false, if the Dia fall short.
bool ArenaStart(UserData& userData, const RunStart& start);

// Keeps the next battle as the service dealt it, so that a kill fights the same battle again.
void DealBattle(UserData& userData, const BattleDeal& deal);

// The next battle is under way: a kill leads back into it, so none is left unfought.
void BeginArenaBattle(UserData& userData);
bool ArenaBattleUnderWay(const PlayerState& state);

// The set deck against the next opponent, with the dice that the service dealt for that battle.
ArenaLineup NextLineup(PlayerState& state);

// Records a battle as the screen saw it, which is how the service fought it. The rating itself
// stays as it is until the run is closed.
void RecordBattle(UserData& userData, ArenaOutcome Result);

int CountResults(const ArenaData& arena, ArenaOutcome outcome);
// What the wins of a run pay, as the service counts them and as the screen saw them.
int RunReward(std::span<const ArenaOutcome> outcomes);
int DiaEarned(const ArenaData& arena);

// Closes the run with the service's count of it: its reward, its outcomes and the rating. Without
// one, the reward comes from the battles as the screen saw them, and the rating stays until the
// service's count is taken at the next run or log-in. Returns the rating from before the run, or
// nothing when no run was open.
std::optional<int> CloseRateRun(UserData& userData, const std::optional<RunSummary>& counted);

}  // namespace happo
