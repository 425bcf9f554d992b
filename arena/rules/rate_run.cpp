/*
 * Carries a rate run through the save, from paying the fee to collecting the reward. ArenaStart
 * resets the run's fields; then, for each step, DealBattle stores an opponent and seed, NextLineup
 * builds the fight from them and RecordBattle books the result and moves the step on. CloseRateRun
 * settles the rating and dia and takes the save out of the arena. ArenaBattleStep ties these
 * together, as it picks the opponent, seed and result in use.
 */
#include "arena/rules/rate_run.h"

#include "arena/rules/arena_battle.h"
#include "arena/rules/rating.h"
#include "platform/rules/numbers.h"
#include "savedata/stat_formulas.h"
#include "savedata/user_data.h"

namespace happo {
namespace {

int AddRating(int rating, int change) {
  // The sum is made in 64 bits, so it cannot overflow before it is cut to the allowed range, which
  // reaches below zero.
  return std::clamp(Saturate(std::int64_t{rating} + change), -MaxRating, MaxRating);
}

}  // namespace

ClassMatchUserData OwnMatchData(PlayerState& state) {
  // Loads the set deck into the working fields read below, so building the record also changes the
  // state.
  state.GetArenaDeckData(state.ArenaSetDeck);
  ClassMatchUserData own{.Rate = state.ArenaRating,
                         .NickName = state.ArenaNickName,
                         .userName = state.ArenauserName,
                         .Operatoer = state.ArenaDeckOperator,
                         .Icon = state.ArenaIcon};
  for (int place = 0; place < PartySize; ++place) {
    const Monster kept = state.KeptMonster(state.ArenaDeckMonster[place]);
    // Has to come before the record is filled, which reads this place's arena stats.
    state.RateBattleMonsterStatusMath(state.ArenaDeckMonster[place], place);
    own.m[place] = {.ID = kept.ID,
                    .Tactics = state.ArenaDeckTactics[place],
                    .SkillCount = kept.SkillCount,
                    .Skill = kept.SKILL,
                    .stats = {state.ArenaMonsterHP[place], state.ArenaMonsterATK[place],
                              state.ArenaMonsterDEF[place], state.ArenaMonsterPOW[place],
                              state.ArenaMonsterSPD[place]}};
  }
  return own;
}

ClassMatchUserData GetMachList(const ArenaData& arena, int Num) {
  // A text that does not parse gives a default opponent instead of an error.
  return ParseOpponent(arena.ArenaEnemyDeck[Num]).value_or(ClassMatchUserData{});
}

bool IsSetDeckWhole(const PlayerState& state) {
  const ArenaDeck deck = state.StoredDeck(state.ArenaSetDeck);
  return std::ranges::all_of(deck.kept_slots, [&state](int slot) { return !state.IsVacant(slot); });
}

bool ArenaStart(UserData& userData, const RunStart& start) {
  // Tested before anything changes, so a refusal leaves the save as it was.
  if (userData.UserDia < EntryFee) return false;
  userData.UserDia -= EntryFee;
  userData.DiaSave();

  userData.ArenaRunID = start.run;
  userData.ArenaRating = start.Rate;
  userData.ArenaEnemyDeck.fill("");
  userData.ArenaBattleSeed.fill(0);
  userData.ArenaRateChangeAmount = 0;
  userData.ArenaBattleResult.fill(ArenaOutcome::NotFought);
  userData.ArenaBattleStep = 0;
  userData.ArenaDeck_SAVE();

  userData.Dungeon_Type = DungeonKind::Arena;
  userData.UseContentsSet_SAVE();
  userData.Dungeon_BattleFlag = false;
  userData.Dungeon_SAVE();
  userData.FirstDungeonFlag = RunKind::Arena;
  userData.FirstDungeonFlag_SAVE();
  userData.LoseFlag = false;
  userData.LoseFlag_SAVE();
  userData.ArenaSet();
  return true;
}

void BeginArenaBattle(UserData& userData) {
  userData.Dungeon_BattleFlag = true;
  userData.Dungeon_SAVE();
}

bool ArenaBattleUnderWay(const PlayerState& state) {
  // After the last battle the step equals ArenaBattleCount, one past the end of the per-battle
  // arrays.
  return state.Dungeon_BattleFlag && state.ArenaBattleStep < ArenaBattleCount;
}

void DealBattle(UserData& userData, const BattleDeal& deal) {
  const int step = userData.ArenaBattleStep;
  userData.ArenaEnemyDeck[step] = OpponentText(deal.opponent);
  userData.ArenaBattleSeed[step] = deal.seed;
  // Saved before the fight, so a battle taken up again from the save meets the same opponent with
  // the same seed.
  userData.ArenaDeck_SAVE();
}

ArenaLineup NextLineup(PlayerState& state) {
  return LineupOf(OwnMatchData(state), GetMachList(state, state.ArenaBattleStep),
                  state.FloorElement, state.ArenaBattleSeed[state.ArenaBattleStep]);
}

void RecordBattle(UserData& userData, ArenaOutcome Result) {
  // The counter moves on at once, while `step` keeps the index of the battle just fought.
  const int step = userData.ArenaBattleStep++;
  const int change = RateMath(userData.ArenaRating, GetMachList(userData, step).Rate, Result);
  userData.ArenaBattleResult[step] = Result;
  // Only the run's total moves here. ArenaRating stays as it is, so a second win is also measured
  // from the rating the run began with.
  userData.ArenaRateChangeAmount = AddRunChange(userData.ArenaRateChangeAmount, change);
  userData.Dungeon_BattleFlag = false;
  userData.Dungeon_SAVE();
  userData.ArenaDeck_SAVE();
}

int CountResults(const ArenaData& arena, ArenaOutcome outcome) {
  return static_cast<int>(std::ranges::count(arena.ArenaBattleResult, outcome));
}

int RunReward(std::span<const ArenaOutcome> outcomes) {
  return DiaPerWin * static_cast<int>(std::ranges::count(outcomes, ArenaOutcome::Win));
}

int DiaEarned(const ArenaData& arena) { return RunReward(arena.ArenaBattleResult); }

std::optional<int> CloseRateRun(UserData& userData, const std::optional<RunSummary>& counted) {
  // The type is set to None further down, so a second call stops here and pays nothing twice.
  if (userData.Dungeon_Type != DungeonKind::Arena) return std::nullopt;
  int BeforeRating = userData.ArenaRating;
  if (counted) {
    userData.ArenaBattleResult = counted->outcomes;
    userData.ArenaRateChangeAmount = counted->RateChange;
    // Works back to the rating before the run: a counted rate of 1030 with a change of 30 gives
    // 1000.
    BeforeRating = AddRating(counted->Rate, -counted->RateChange);
    userData.ArenaRating = counted->Rate;
    userData.ArenaRunID.clear();
  } else {
    // The run's ID is kept on this path, so the run can still be closed with the service later.
    userData.ArenaRateChangeAmount = 0;  // until the service's count comes in
  }
  // Without the service's count, the wins in the save decide: three wins pay three times
  // DiaPerWin.
  userData.Earn(counted ? counted->reward : DiaEarned(userData));
  userData.DiaSave();
  userData.ArenaBattleStep = 0;
  userData.ArenaDeck_SAVE();

  userData.Dungeon_Type = DungeonKind::None;
  userData.UseContentsSet_SAVE();
  userData.FirstDungeonFlag = RunKind::None;
  userData.FirstDungeonFlag_SAVE();
  return BeforeRating;
}

}  // namespace happo
