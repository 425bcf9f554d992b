/*
 * Summons until a pool is empty, then checks the price and the random draws of a summon from all
 * kinds.
 */
#include "base/rules/summons.h"

#include <set>

#include "tests/base/saved_game.h"

namespace happo {
namespace {

using Summons = SavedGame;

TEST_F(Summons, EmptyAFamilyWithoutRepeatsAndThenChargeNothing) {
  const SummonPool dragons{MonsterFamily::Dragon};
  const int locked = dragons.CountLocked(userData);
  // One extra 500 remains at the end, so the final refusal cannot be for lack of Dia.
  userData.UserDia = 500 * (locked + 1);

  std::set<int> kinds;
  for (int i = 0; i < locked; ++i) kinds.insert(Summon(userData, dragons, db, random).kind);
  ASSERT_EQ(std::ssize(kinds), locked);
  for (int kind : kinds) EXPECT_EQ(DB::MonsterFamily[kind], MonsterFamily::Dragon);

  EXPECT_EQ(Summon(userData, dragons, db, random).sale, Sale::SoldOut);
  const PlayerState saved = Restarted();
  EXPECT_EQ(saved.UserDia, 500);
  EXPECT_EQ(dragons.CountLocked(saved), 0);
  EXPECT_EQ(SummonPool{}.CountLocked(saved), 278 - locked);
}

TEST_F(Summons, FromAllKindsCostTwoHundredAndDrawOnce) {
  userData.UserDia = 199;
  EXPECT_EQ(Summon(userData, {}, db, random).sale, Sale::TooDear);

  // The copy steps once by hand. If the summon also drew exactly once, the two generators give the
  // same next value.
  Random twin = random;
  twin.Value();
  userData.UserDia = 200;
  EXPECT_EQ(Summon(userData, {}, db, random).sale, Sale::Bought);
  EXPECT_EQ(userData.UserDia, 0);
  EXPECT_EQ(random.Value(), twin.Value());
}

}  // namespace
}  // namespace happo
