/*
 * Gives commands through CommandInput as a player would: UseSkill picks a skill, and MonsterChoice
 * picks its target or, when none is awaited, the monster to command again.
 */
#include "battle/rules/command_input.h"

#include <gtest/gtest.h>

#include "tests/battle/fight.h"

namespace happo {
namespace {

constexpr int Volley = 2, Heal = 79;

TEST(CommandInput, PassesOverTheFallenAndAcceptsOnlyFittingTargets) {
  Fight f;
  f.Teach(1, {Heal});
  // Battlers 0 and 3 have fallen, so input opens at 1 and an attack can reach only 4 and 5.
  f.state.BM_HP = {0, 9, 9, 0, 9, 9};
  CommandInput input(f.state);
  input.Open();
  EXPECT_EQ(input.commanded(), 1);

  input.UseSkill(NoSlot);
  for (BMNumber battler : Everyone) EXPECT_EQ(input.CanTarget(battler), battler >= 4);
  input.UseSkill(0);  // the later choice replaces the earlier
  for (BMNumber unfit : {0, 4}) input.MonsterChoice(unfit);
  EXPECT_EQ(input.hint(), Message::ChooseAlly);
  input.MonsterChoice(1);
  EXPECT_EQ(f.state.UseSkill_ID[1], Heal);
  EXPECT_EQ(f.state.Target_ID[1], 1);
  EXPECT_EQ(input.commanded(), 2);
}

TEST(CommandInput, ACommandCanBeChangedUntilTheRoundStarts) {
  Fight f;
  for (BMNumber monster : PlayerSide) f.Teach(monster, {Volley});
  CommandInput input(f.state);
  input.Open();
  // Volley asks for no target, so three calls complete the round. Reopening monster 1 keeps the
  // other commands.
  for (int monster = 0; monster < SideSize; ++monster) input.UseSkill(0);
  EXPECT_EQ(input.hint(), Message::PressBattle);

  input.MonsterChoice(1);
  EXPECT_FALSE(input.IsComplete());
  input.UseSkill(0);
  EXPECT_TRUE(input.IsComplete());

  input.MonsterChoice(0);
  input.UseSkill(0);
  EXPECT_EQ(input.commanded(), 2) << "after the left monster the right one is asked again";
}

}  // namespace
}  // namespace happo
