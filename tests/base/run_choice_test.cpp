/*
 * Checks the choices made before a run: placing monsters, the limit on kept ones, the first step
 * still unsettled, and the start itself.
 */
#include "base/rules/run_choice.h"

#include "tests/base/saved_game.h"

namespace happo {
namespace {

using RunChoice = SavedGame;

// Monster 1 lands at index 0 although index 1 already holds the same kind, so duplicates are
// allowed. With no place empty the answer is nullopt.
TEST_F(RunChoice, AMonsterTakesTheFirstEmptyPlace) {
  userData.UseMonsterID = {EmptyMarker, 1, KeptStarter};
  EXPECT_EQ(SortireSet(userData, 1), 2);
  EXPECT_EQ(SortireSet(userData, 2), std::nullopt);
  EXPECT_EQ(userData.UseMonsterID[0], 1);
}

TEST_F(RunChoice, EachDungeonAdmitsItsOwnNumberOfKeptMonsters) {
  using enum DungeonKind;
  for (const auto& [kind, limit] :
       {std::pair{Normal, 1}, {Survival, 0}, {TimeAttack, 0}, {Rush, 3}, {Extra, 3}}) {
    userData.Dungeon_Type = kind;
    userData.UseMonsterID.fill(EmptyMarker);
    // The loop ends at the dungeon's limit or when the party is full. SortireSet returns an
    // optional, so what counts is whether it has a value, not which.
    int joined = 0;
    while (TakesAnotherKept(userData) && SortireSet(userData, KeptStarter)) ++joined;
    EXPECT_EQ(joined, limit) << Code(kind);
  }
}

// Steps are reported in the order operator, item, monsters, so settling one reveals the next.
TEST_F(RunChoice, NothingLockedOrMissingMayDepart) {
  RunData choice;
  choice.UseOperatorNumber = Operator::Leader;
  choice.UseItemNumber = Item::Bag;
  EXPECT_EQ(FirstUnsettledStep(userData, choice), SetUpStep::Operator);
  userData.Unlock_Operator[Operator::Leader] = true;
  EXPECT_EQ(FirstUnsettledStep(userData, choice), SetUpStep::Item);
  userData.Unlock_Item[Item::Bag] = true;
  EXPECT_EQ(FirstUnsettledStep(userData, choice), SetUpStep::Monsters);
  choice.UseMonsterID = {0, 0, KeptStarter};
  EXPECT_EQ(FirstUnsettledStep(userData, choice), SetUpStep::Monsters)
      << "a kept slot never filled";
  userData.SetKeptMonster(0, KeptForm(NewMonster(5, 30)));
  EXPECT_EQ(FirstUnsettledStep(userData, choice), std::nullopt);
}

TEST_F(RunChoice, ANewRunCarriesNothingOfTheLastOnesEnding) {
  // Both flags are left standing as after an ended run, and BeginChosenRun has to lower them.
  userData.LoseFlag = userData.InheritanceFlag = true;
  userData.LoseFlag_SAVE();
  RunData choice;
  choice.Dungeon_Type = DungeonKind::Normal;
  choice.UseMonsterID = {2, 1, 0};
  BeginChosenRun(userData, choice);

  EXPECT_EQ(userData.FirstDungeonFlag, RunKind::Dungeon);
  EXPECT_EQ(userData.UM_ID[0], 2);
  EXPECT_EQ(store.GetInt("UseMonsterID_0"), 2);
  EXPECT_FALSE(userData.LoseFlag || userData.InheritanceFlag);
}

}  // namespace
}  // namespace happo
