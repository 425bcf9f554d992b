/*
 * Talks the goddess through her whole story and checks that the unlock is saved.
 */
#include "base/rules/goddess_talk.h"

#include "tests/base/saved_game.h"

namespace happo {
namespace {

using TheGoddess = SavedGame;

TEST_F(TheGoddess, JoinsWithHerHundredAndNinthLine) {
  GoddessTalk talk(userData, random);
  EXPECT_EQ(talk.GoddesTouch(GoddessTalk::SummonHint), 50);
  for (int said = 1; said < 100; ++said) ASSERT_LT(talk.GoddesTouch(GoddessTalk::AnyLine), 8);
  for (int line = 100; line <= 108; ++line) {
    EXPECT_FALSE(userData.Unlock_Operator[Operator::Megami]);
    EXPECT_EQ(talk.GoddesTouch(GoddessTalk::AnyLine), line);
  }
  EXPECT_TRUE(Restarted().Unlock_Operator[Operator::Megami]);

  for (int said = 0; said < 109; ++said) ASSERT_LT(talk.GoddesTouch(GoddessTalk::AnyLine), 8);
}

}  // namespace
}  // namespace happo
