/*
 * Turns a finished run into points, pay and records. Settle takes the multiplier and the record
 * fields for the kind of dungeon, adds up four score lines, pays dia from the total, updates the
 * records and the operator's mission, and finally puts the run's flags in order. When a run is
 * given up, GiveUpRun has to set its flags before Settle is called, because Settle closes only
 * RUSH by itself.
 */
#include "dungeon/rules/settlement.h"

#include <algorithm>

namespace happo {
namespace {

// Reached at a total of 50000, a tenth of which is paid.
constexpr int MostDia = 5000;

// One mission for each operator but the goddess, in their order: to take them this deep.
constexpr int OperatorMissionFloor = 30;

// How a kind of dungeon is scored, and which records it keeps.
struct Scoring {
  // These defaults serve the kinds that ScoringOf does not list, RUSH among them: single score, no
  // records.
  int multiplier = 1;
  // A pointer to the member that holds the record; null means that none is kept.
  int ProgressData::*best_score = nullptr;
  int ProgressData::*best_floor = nullptr;
};

Scoring ScoringOf(DungeonKind kind) {
  using P = ProgressData;
  switch (kind) {
    case DungeonKind::Normal:
      return {2, &P::Dungeon1_HighScore, &P::Dungeon1_FloorHighScore};
    case DungeonKind::Survival:
      return {3, &P::Dungeon2_HighScore, &P::Dungeon2_FloorHighScore};
    case DungeonKind::TimeAttack:
      // No floor record: best_floor stays null.
      return {1, &P::Dungeon3_HighScore};
    case DungeonKind::Extra:
      return {3, &P::Dungeon5_HighScore, &P::Dungeon5_FloorHighScore};
    default:
      return {};
  }
}

// Floor 12 at 100 points gives a count of 12 and a score of 1200.
ScoreLine Line(int count, int points) { return {count, count * points}; }

int CountArtifacts(const ItemData& items) {
  return static_cast<int>(
      std::count(items.UserItem.begin() + DB::DataItemcount, items.UserItem.end(), 1));
}

bool Beat(ProgressData& progress, int ProgressData::*record, int value) {
  // The null test must come first, as it guards the access after it. Equalling a record does not
  // beat it.
  if (!record || value <= progress.*record) return false;
  progress.*record = value;
  return true;
}

void AchieveOperatorMission(PlayerState& state) {
  const int mission = FirstOperatorMission + Code(state.UseOperatorNumber);
  // The second test skips an operator whose number leads past the last mission.
  if (state.Dungeon_Floor >= OperatorMissionFloor && mission < MissionCount) state.Achieve(mission);
}

}  // namespace

Settlement Settle(PlayerState& state, ClearType ending) {
  const Scoring scoring = ScoringOf(state.Dungeon_Type);
  Settlement result{.ending = ending,
                    .floors = Line(state.Dungeon_Floor, 100),
                    .battles = Line(state.BattleCount, 10),
                    .artifacts = Line(CountArtifacts(state), 20),
                    .fusions = Line(state.FormulationCount, 20),
                    .multiplier = scoring.multiplier};
  // NORMAL on floor 12 with 20 battles, 3 artifacts and 5 fusions makes 2 * (1200 + 200 + 60 +
  // 100) = 3120, so 312 dia are handed to Earn.
  result.total = scoring.multiplier * (result.floors.score + result.battles.score +
                                       result.artifacts.score + result.fusions.score);
  result.dia = state.Earn(std::min(result.total / 10, MostDia));  // shown as paid

  result.floor_record = Beat(state, scoring.best_floor, state.Dungeon_Floor);
  // A timed run is judged by its time, and keeps its best score without a fanfare.
  result.score_record = Beat(state, scoring.best_score, result.total) && !state.IsTimedRun();
  if (ending == ClearType::TimeAttackCleared || ending == ClearType::RushCleared) {
    // A reference into the saved records, so assigning to it below sets the new best time.
    float& best = ending == ClearType::RushCleared ? state.RUSH_TimeHighScore
                                                   : state.BestTime(state.Dungeon_Mode);
    result.clear_time = state.time;
    // Compared before best is overwritten; afterwards no time could be less than it. A shorter
    // time is better.
    result.time_record = state.time < best;
    best = std::min(best, state.time);
  }
  AchieveOperatorMission(state);

  state.LoseFlag = false;
  if (state.Dungeon_Type == DungeonKind::Rush) {
    DungeonClose(state);
    state.InheritanceFlag = false;
  }
  return result;
}

void DungeonClose(RunData& run) {
  run.FirstDungeonFlag = RunKind::None;
  run.LoseFlag = false;
}

void GiveUpRun(RunData& run) {
  if (run.Dungeon_Type == DungeonKind::Normal || run.Dungeon_Type == DungeonKind::Survival) {
    run.InheritanceFlag = true;
  } else {
    DungeonClose(run);
  }
}

// With an unlock of 2 and one monster already left, 2 + 1 - 1 = 2 more may be. The result never
// falls below 0.
int KeepAllowance(const PlayerState& state) {
  if (state.Dungeon_Type == DungeonKind::Rush) return 0;
  return std::max(state.IM_CanCountUnlock + 1 - state.IM_Count, 0);
}

}  // namespace happo
