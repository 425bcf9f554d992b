/*
 * Fills a party and checks a choice before it becomes a run. One number stands for each place:
 * EmptyMarker, a catalogue kind, or from KeptStarter upwards a kept slot, and IsKept tells the
 * last two apart. SortireSet does not look at the kept limit, so TakesAnotherKept has to be asked
 * first.
 */
#include "base/rules/run_choice.h"

#include <algorithm>

#include "savedata/user_data.h"

namespace happo {
namespace {

bool IsKept(int starter) { return starter >= KeptStarter; }

}  // namespace

bool IsExtraOpen(const ProgressData& progress) {
  return progress.Dungeon1_FloorHighScore >= FloorForExtra;
}

int KeptLimit(DungeonKind kind) {
  if (kind == DungeonKind::Rush || kind == DungeonKind::Extra) return PartySize;
  return kind == DungeonKind::Normal ? 1 : 0;
}

// In a Normal run the limit is 1, so with one kept monster placed 1 < 1 fails and no second may
// join.
bool TakesAnotherKept(const RunData& run) {
  return std::ranges::count_if(run.UseMonsterID, IsKept) < KeptLimit(run.Dungeon_Type);
}

std::optional<int> SortireSet(RunData& run, int starter) {
  const auto empty = static_cast<int>(std::ranges::count(run.UseMonsterID, EmptyMarker));
  if (empty == 0) return std::nullopt;
  *std::ranges::find(run.UseMonsterID, EmptyMarker) = starter;
  // `empty` was counted before the place was filled. With one of three places taken it is 2, and
  // the answer is 1, the index of the new monster if the places fill from the front.
  return PartySize - empty;
}

int KindOfStarter(const PlayerState& state, int starter) {
  return IsKept(starter) ? state.IM_ID[starter - KeptStarter] : starter;
}

std::optional<SetUpStep> FirstUnsettledStep(const PlayerState& state, const RunData& choice) {
  if (!state.Unlock_Operator[choice.UseOperatorNumber]) return SetUpStep::Operator;
  if (!state.Unlock_Item[choice.UseItemNumber]) return SetUpStep::Item;
  // IsKept must come before IsVacant, since a catalogue kind minus KeptStarter would be a negative
  // slot.
  const auto missing = [&state](int starter) {
    return starter == EmptyMarker || (IsKept(starter) && state.IsVacant(starter - KeptStarter));
  };
  if (std::ranges::any_of(choice.UseMonsterID, missing)) return SetUpStep::Monsters;
  return std::nullopt;
}

void BeginChosenRun(UserData& userData, const RunData& choice) {
  userData.Dungeon_Type = choice.Dungeon_Type;
  userData.Dungeon_Mode = choice.Dungeon_Mode;
  userData.UseOperatorNumber = choice.UseOperatorNumber;
  userData.UseItemNumber = choice.UseItemNumber;
  userData.UseMonsterID = choice.UseMonsterID;
  userData.UseContentsSet_SAVE();
  userData.AbandonRun();
  userData.DungeonSet();
}

}  // namespace happo
